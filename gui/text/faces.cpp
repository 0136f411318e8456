#include "faces.h"

#include <QStringList>

#include <array>

namespace tremolanda {
namespace {

struct FaceFamilies {
    Face face;
    const char* original;
    const char* windowsStandIn;  // on every Windows 10, where the original may be missing; or none
    const char* standIn;  // Debian's
};

// Whichever is drawn, a caption that would overrun its box is narrowed by fitText.
constexpr std::array<FaceFamilies, 3> faceFamilies{{
    {Face::Dialog, "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"},
    {Face::Serif, "Times New Roman", nullptr, "Liberation Serif"},
    {Face::Script, "Lucida Handwriting", "Segoe Script", "Dancing Script"},
}};

}  // namespace

QFont faceFont(FontStyle style)
{
    QFont font;
    for (const FaceFamilies& entry : faceFamilies) {
        if (entry.face == style.face) {
            QStringList families{QString::fromLatin1(entry.original)};
            if (entry.windowsStandIn != nullptr) {
                families << QString::fromLatin1(entry.windowsStandIn);
            }
            families << QString::fromLatin1(entry.standIn);
            font.setFamilies(families);
        }
    }
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    return font;
}

}  // namespace tremolanda
