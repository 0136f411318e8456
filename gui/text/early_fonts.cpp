#include "early_fonts.h"

#include <system_error>

#ifdef TREMOLANDA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tremolanda {
namespace {

std::thread startSetUp()
{
#ifdef TREMOLANDA_HAVE_FONTCONFIG
    try {
        return std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit does the same work itself when it first needs a font.
    }
#endif
    return {};
}

}  // namespace

EarlyFontSetUp::EarlyFontSetUp() : thread_(startSetUp()) {}

EarlyFontSetUp::~EarlyFontSetUp() { finish(); }

void EarlyFontSetUp::finish()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace tremolanda
