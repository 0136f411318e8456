#include "faces.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cstddef>

namespace tremolanda {
namespace {

struct FaceFamilies {
    Face face;
    const char* original;
    const char* windowsStandIn;  // on every Windows 10, where the original may be missing; or none
    const char* standIn;  // Debian's
    int standInStretch;  // percent of normal width
};

// Liberation Sans runs about 6% wider than MS Sans Serif, enough to cut "Imperativo" in
// its 735-twip box; the two metric-compatible faces need no such correction.
constexpr std::array<FaceFamilies, 3> faceFamilies{{
    {Face::Dialog, "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", 94},
    {Face::Serif, "Times New Roman", nullptr, "Liberation Serif", 100},
    {Face::Script, "Lucida Handwriting", "Segoe Script", "Dancing Script", 100},
}};

}  // namespace

Faces::Faces()
{
    const QStringList installed = QFontDatabase::families();
    for (std::size_t i = 0; i < faceFamilies.size(); ++i) {
        originalInstalled_[i]
            = installed.contains(QString::fromLatin1(faceFamilies[i].original), Qt::CaseInsensitive);
    }
}

QFont Faces::font(FontStyle style) const
{
    QFont font;
    for (std::size_t i = 0; i < faceFamilies.size(); ++i) {
        const FaceFamilies& entry = faceFamilies[i];
        if (entry.face == style.face) {
            QStringList families{QString::fromLatin1(entry.original)};
            if (entry.windowsStandIn != nullptr) {
                families << QString::fromLatin1(entry.windowsStandIn);
            }
            families << QString::fromLatin1(entry.standIn);
            font.setFamilies(families);
            font.setStretch(originalInstalled_[i] ? style.stretch
                                                  : entry.standInStretch * style.stretch / 100);
        }
    }
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    return font;
}

}  // namespace tremolanda
