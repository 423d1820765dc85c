/*
 * Fills in the chapter number and boss name, then awaits the banner's announcement, so the text is
 * in place before it scales in.
 */
#include "game/presentation/hud/ChapterBannerController.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace tapgrove {

void ChapterBannerController::Describe(Fields<ChapterBannerController>& fields)
{
    fields.Include<Banner>();
    fields.Add("chapterText", &ChapterBannerController::chapterText);
    fields.Add("chapterFormat", &ChapterBannerController::chapterFormat);
    fields.Add("chapterFormatLocalized", &ChapterBannerController::chapterFormatLocalized);
    fields.Add("bossFallbackName", &ChapterBannerController::bossFallbackName);
}

Routine ChapterBannerController::PlayChapterSequence(int chapter, std::string bossName)
{
    // A chapter below 1 reads as 1, and a blank boss name gives way to the fallback.
    UpdateChapterText(std::max(1, chapter), IsBlank(bossName) ? bossFallbackName : bossName);
    co_await Announce();
}

void ChapterBannerController::UpdateChapterText(int chapter, const std::string& bossName) const
{
    if (!chapterText)
        return;
    constexpr std::string_view PlainFormat = "{0} {1}";
    // The translation comes first, then the authored format, then the plain one.
    const std::string format = chapterFormatLocalized.TextOr(chapterFormat.empty() ? PlainFormat : chapterFormat);
    // When the format can't be filled in, the plain one is used. Trimming drops the space an empty
    // name leaves: "3 " becomes "3".
    if (const auto text = TryFormat(format, chapter, bossName))
        chapterText->SetText(*text);
    else
        chapterText->SetText(Trim(Format(PlainFormat, chapter, bossName)));
}

} // namespace tapgrove
