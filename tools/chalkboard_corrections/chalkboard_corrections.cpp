// Writes, for each scale the exe keeps its chalkboard for, the corrections
// that turn the quick sketch into the picture: chalkboard_<dpi>.fix in the
// folder given. Run when the exe is built, by the same processor kind and
// with the same drawing code the exe links, so the sketch it corrects is
// the one the exe makes. Fails if the corrections do not give the picture.
#include <cstdio>
#include <string>

#include "core/chalkboard.h"

namespace {

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: chalkboard_corrections <folder>\n");
        return 2;
    }
    for (int dpi : KeptChalkboardDpis()) {
        const std::string path =
            std::string(argv[1]) + "/chalkboard_" + std::to_string(dpi) + ".fix";
        std::vector<uint8_t> corrections;
        if (CanSketchChalkboard()) {
            const RgbPicture picture = DrawChalkboard(dpi);
            corrections = ChalkboardCorrections(picture, SketchChalkboard(dpi));
            if (DrawChalkboard(dpi, corrections.data(), corrections.size()).pixels !=
                picture.pixels) {
                std::fprintf(stderr, "%d dpi: the corrected sketch is not the picture\n", dpi);
                return 1;
            }
        }
        // Without the sketch here, an empty file: the exe then draws in full.
        if (!WriteBytes(path, corrections)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), corrections.size());
    }
    return 0;
}
