// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user-interface language: chosen by "Langue" of section "LANGUAGE" in velmor.ini, read once at start-up.
// The translation of the program's texts is a satellite file (a Qt translation file named after the program,
// with the language's extension), beside the program or in the data folder's "translations"; without one the
// built-in English texts stay.

#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

class QTranslator;

namespace velmor {

class SettingsFile;

enum class Language { English, French };

// "English" selects English; any other value, "Francais" included, French.
Language languageOfSetting(std::string_view value);
// The value the settings file keeps for a language.
std::string_view settingOfLanguage(Language language);

// The satellite files tried for a language, in order: the program file with its extension (if any) replaced
// by the language's three-letter name, then by its two-letter name ("velmor.fra", then "velmor.fr"); beside
// the program first, then under those names in `translations` (none when empty).
QStringList satelliteCandidates(const QString& programFile, const QString& translations, Language language);

// The translation of one language, installed in the application for as long as it lives. Create it before
// any window, so every text is built in that language.
class LanguageModule {
public:
    // Loads the first candidate satellite file that is a translation file, and with it Qt's own translation
    // of its dialogs (file and print dialogs) when the system has one; without a satellite nothing is
    // installed.
    LanguageModule(const QStringList& candidates, Language language);
    ~LanguageModule();
    LanguageModule(const LanguageModule&) = delete;
    LanguageModule& operator=(const LanguageModule&) = delete;

    Language language() const { return language_; }
    // The satellite file in use; empty when the built-in texts are used.
    QString file() const { return file_; }

private:
    void installQtTranslation();

    Language language_;
    QString file_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
};

// The language module for the setting of that settings file.
std::unique_ptr<LanguageModule> loadLanguageOf(const SettingsFile& settings, const QString& programFile,
                                               const QString& translations);

} // namespace velmor
