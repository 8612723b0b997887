#include "app/FontConfigWarmUp.h"

#include "ui/main/FontFamilies.h"

#ifdef UC_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace uc::app {

namespace {

#ifdef UC_HAVE_FONTCONFIG
// The family of the font that fontconfig matches to `family`, asked as Qt asks when it
// searches for a stand-in: the family, then weakly the generic family of the font's
// style hint, if any, with the defaults of the user's locale.
QString MatchedFamily(const char16_t* family, const char* styleHintFamily) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return {};
    }
    const QByteArray name = QString::fromUtf16(family).toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (styleHintFamily != nullptr) {
        FcValue hint;
        hint.type = FcTypeString;
        hint.u.s = reinterpret_cast<const FcChar8*>(styleHintFamily);
        FcPatternAddWeak(pattern, FC_FAMILY, hint, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString matched;
    FcChar8* text = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &text) == FcResultMatch) {
        matched = QString::fromUtf8(reinterpret_cast<const char*>(text));
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return matched;
}
#endif

} // namespace

FontStandIns ReadFontConfiguration() {
    FontStandIns standIns;
#ifdef UC_HAVE_FONTCONFIG
    if (FcInit()) {
        standIns.window = MatchedFamily(ui::kWindowFontFamily, nullptr);
        // The menu font is asked for with the typewriter style hint.
        standIns.menu = MatchedFamily(ui::kMenuFontFamily, "monospace");
    }
#endif
    return standIns;
}

} // namespace uc::app
