/*
 * Keeps the credits as a list of lines and joins them on request, so spacing is edited in the list
 * and separators are added in one place.
 */
#include "core/credit_text.h"

#include <cstddef>
#include <vector>

namespace {

// Parentheses matter: braces would be read as a list of characters.
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

std::vector<std::string> CreditPieces()
{
    const std::string rule(24, '=');
    return {
        rule,
        "=" + Blanks(10) + "学校用Taviro程序" + Blanks(9) + "=",
        "=" + Blanks(27) + "V1.01" + Blanks(14) + "=",
        rule,
        "",
        "感谢使用！",
        "",
        "软件初衷是为中考服务",
        "",
        "非为紧张气氛",
        "",
        "能力有限",
        "",
        "欢迎提出宝贵意见",
        "",
        "项目主页",
        "",
        "https://taviro.example.org",
        "",
        "联系我们",
        "",
        "",
        "taviro@example.org",
        // The empty tail leaves a gap before the banner comes round again.
        "",
        "",
        "",
        "",
    };
}

}  // namespace

std::string CreditText()
{
    const std::vector<std::string> pieces = CreditPieces();
    std::string text = pieces.front();
    // Starting at 1 puts bars only between pieces; the four empty pieces at the end still leave
    // four trailing bars.
    for (std::size_t index = 1; index < pieces.size(); ++index) text += "|" + pieces[index];
    return text;
}
