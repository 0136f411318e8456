#include "faces.h"

#include <QStringList>

#include <array>

namespace tremolanda {
namespace {

struct FaceFamilies {
    Face face;
    const char* original;
    const char* standIn;
};

// Whichever is drawn, a caption that would overrun its box is narrowed by fitText.
constexpr std::array<FaceFamilies, 3> faceFamilies{{
    {Face::Dialog, "MS Sans Serif", "Liberation Sans"},
    {Face::Serif, "Times New Roman", "Liberation Serif"},
    {Face::Script, "Lucida Handwriting", "Dancing Script"},
}};

}  // namespace

QFont Faces::font(FontStyle style) const
{
    QFont font;
    for (const FaceFamilies& entry : faceFamilies) {
        if (entry.face == style.face) {
            font.setFamilies({QString::fromLatin1(entry.original), QString::fromLatin1(entry.standIn)});
        }
    }
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    return font;
}

}  // namespace tremolanda
