// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/language.hpp"

#include "files/settings.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmor {

// An exact, case-sensitive match: "english" or an empty value gives French.
Language languageOfSetting(std::string_view value) {
    return value == "English" ? Language::English : Language::French;
}

std::string_view settingOfLanguage(Language language) {
    return language == Language::English ? "English" : "Francais";
}

// Example: program "/opt/velmor/velmor.exe", French, translations "/data/translations" gives
// "/opt/velmor/velmor.fra", "/opt/velmor/velmor.fr", "/data/translations/velmor.fra",
// "/data/translations/velmor.fr".
QStringList satelliteCandidates(const QString& programFile, const QString& translations, Language language) {
    const QString extension = language == Language::English ? QStringLiteral("eng") : QStringLiteral("fra");
    const QFileInfo program(programFile);
    // completeBaseName drops only the last suffix, so "velmor.app.exe" gives the stem
    // "velmor.app".
    const QString stem = program.suffix().isEmpty() ? program.fileName() : program.completeBaseName();
    const QStringList names{stem + QLatin1Char('.') + extension, stem + QLatin1Char('.') + extension.left(2)};
    QStringList candidates;
    for (const QString& name : names)
        candidates << program.absoluteDir().filePath(name);
    if (!translations.isEmpty())
        for (const QString& name : names)
            candidates << QDir(translations).filePath(name);
    return candidates;
}

LanguageModule::LanguageModule(const QStringList& candidates, Language language) : language_(language) {
    // The first candidate that exists and loads wins; the later ones are never tried.
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        auto translator = std::make_unique<QTranslator>();
        // Empty (not null) suffix and delimiters: this exact file, never a look-alike name.
        if (!translator->load(candidate, QString(), QLatin1String(""), QLatin1String("")))
            continue;
        // Qt's dialog translation is installed only once a satellite has loaded. Qt searches
        // translators from the last installed back, so the program's own file, installed after
        // this one, is consulted first.
        installQtTranslation();
        QCoreApplication::installTranslator(translator.get());
        // The application holds only a raw pointer, so the member keeps the translator alive for
        // the module's lifetime.
        translator_ = std::move(translator);
        file_ = candidate;
        return;
    }
}

void LanguageModule::installQtTranslation() {
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(language_ == Language::English ? QLocale::English : QLocale::French);
    // Loads "qtbase" joined by "_" to the locale's name from Qt's translations folder; on failure
    // qtTranslator_ stays null and the destructor skips it.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    qtTranslator_ = std::move(translator);
}

LanguageModule::~LanguageModule() {
    // Removes both translators in the body, before the unique_ptr members destroy them, so the
    // application never keeps a pointer to a deleted translator.
    for (QTranslator* translator : {translator_.get(), qtTranslator_.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
}

std::unique_ptr<LanguageModule> loadLanguageOf(const SettingsFile& settings, const QString& programFile,
                                               const QString& translations) {
    const Language language = languageOfSetting(settings.language());
    return std::make_unique<LanguageModule>(satelliteCandidates(programFile, translations, language),
                                            language);
}

} // namespace velmor
