#include "faces.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace tremolanda {
namespace {

struct FaceFamilies {
    Face face;
    const char* original;
    const char* standIn;
    int standInStretch;  // percent of normal width
};

// Liberation Sans runs about 6% wider than MS Sans Serif, enough to cut "Imperativo" in
// its 735-twip box; the two metric-compatible faces need no such correction.
constexpr std::array<FaceFamilies, 3> faceFamilies{{
    {Face::Dialog, "MS Sans Serif", "Liberation Sans", 94},
    {Face::Serif, "Times New Roman", "Liberation Serif", 100},
    {Face::Script, "Lucida Handwriting", "Dancing Script", 100},
}};

}  // namespace

QFont makeFont(FontStyle style)
{
    QFont font;
    for (const FaceFamilies& entry : faceFamilies) {
        if (entry.face == style.face) {
            const QString original = QString::fromLatin1(entry.original);
            font.setFamilies({original, QString::fromLatin1(entry.standIn)});
            if (!QFontDatabase::hasFamily(original)) {
                font.setStretch(entry.standInStretch * style.stretch / 100);
            } else {
                font.setStretch(style.stretch);
            }
        }
    }
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    return font;
}

}  // namespace tremolanda
