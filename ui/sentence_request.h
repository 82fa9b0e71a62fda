// The download thread's side of the daily sentence: requests, redirects and reading.
#pragma once

#include <string>

#include "ui/sentence_download.h"

// GETs the URL, following redirects, and settles the outcome in `download`.
void RunDownload(SentenceDownload& download, std::string url);
