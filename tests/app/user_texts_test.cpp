// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts in the program: every identity has its translatable pattern, the same English as the
// core's (the command-line tool's), and in French the values are filled into the translation.
#include "app/shell/language.hpp"
#include "app/base/user_texts.hpp"
#include "app_support.hpp"

namespace velmor::test {
namespace {

TEST(UserTexts, EveryIdentityHasTheCoresEnglishPattern) {
    for (int i = 1; i < kTextIdCount; ++i) {
        const auto id = static_cast<TextId>(i);
        SCOPED_TRACE(englishPattern(id));
        ASSERT_NE(translatablePattern(id), nullptr);
        EXPECT_STREQ(translatablePattern(id), englishPattern(id));
    }
}

TEST(UserTexts, WordedInTheProgramsLanguage) {
    const UserText cancelled{TextId::RecordsKeptAfterCancel, {"1000", "2880"}};
    EXPECT_EQ(wordUserText(cancelled), QString::fromStdString(englishText(cancelled)));

    TempDir directory;
    std::filesystem::copy_file(VELMOR_SATELLITE, directory / "velmor.fra");
    const LanguageModule french({toQString(directory / "velmor.fra")}, Language::French);
    ASSERT_FALSE(french.file().isEmpty());
    EXPECT_EQ(wordUserText(cancelled),
              "Lecture annulée : les 1000 premières mesures sur 2880 ont été lues et chargées.");
    EXPECT_EQ(wordUserText(plainText("Invalid file")), "Fichier invalide");
    EXPECT_EQ(wordOperation(englishPattern(TextId::ProcessingData)),
              "Traitement des données... Veuillez patienter !");
}

} // namespace
} // namespace velmor::test
