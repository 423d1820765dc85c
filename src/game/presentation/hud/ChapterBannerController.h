/*
 * Adds a chapter and boss text to the banner's timed announcement.
 */
#pragma once

#include "engine/localization/LocalizedText.h"
#include "game/presentation/hud/Banner.h"

namespace tapgrove {

class Text;

/// Announces a round by its number and its boss.
class ChapterBannerController : public Banner {
public:
    static void Describe(Fields<ChapterBannerController>& fields);

    Routine PlayChapterSequence(int chapter, std::string bossName);

private:
    void UpdateChapterText(int chapter, const std::string& bossName) const;

    Ref<Text> chapterText;
    // {0} takes the chapter and {1} the boss name.
    std::string chapterFormat = "Chapter {0}  {1}";
    LocalizedText chapterFormatLocalized;
    // Stands in for a blank boss name, and is empty by default.
    std::string bossFallbackName;
};

} // namespace tapgrove
