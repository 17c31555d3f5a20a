#include "Fonts.h"
#include "Form.h"

#include <QFont>
#include <QFontDatabase>
#include <cstdio>

QStringList SubstitutesFor(const QString& family)
{
    if (family == QString::fromUtf8(MsGothic))
        return {"IPAGothic", "Noto Sans CJK JP", "Noto Sans Mono CJK JP"};
    if (family == QString::fromUtf8(MsPGothic))
        return {"IPAPGothic", "Noto Sans CJK JP", "IPAGothic"};
    return {};
}

bool InstallFontSubstitutions()
{
    const QStringList families = QFontDatabase::families();
    bool found = false;
    for (const char* name : {MsGothic, MsPGothic}) {
        const QString family = QString::fromUtf8(name);
        QStringList present;
        for (const QString& candidate : SubstitutesFor(family))
            if (families.contains(candidate))
                present << candidate;
        found = found || !present.isEmpty();
        QFont::insertSubstitutions(family, present.isEmpty() ? SubstitutesFor(family) : present);
    }
    if (!found)
        std::fprintf(stderr, "velmora: no Japanese font found (IPAGothic or Noto Sans CJK JP); "
                             "captions use whatever CJK font exists. Install the package fonts-ipafont-gothic.\n");
    return found;
}

QFont MakeFont(const TFontSpec& wanted)
{
    QFont font(wanted.Name);
    QStringList families{wanted.Name};
    families << SubstitutesFor(wanted.Name);
    font.setFamilies(families);
    font.setPixelSize(wanted.Height);
    font.setBold(wanted.Bold);
    return font;
}
