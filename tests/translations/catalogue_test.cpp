// SPDX-License-Identifier: GPL-3.0-or-later
// The French catalogue against the sources as they are: lupdate adds every text it finds in the program to a
// copy of the catalogue, and each one must carry a finished translation with the same placeholders.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace {

// Checks the French Qt catalogue. SetUp copies the catalogue into a temporary directory and runs
// lupdate on the copy, so the catalogue in the sources is never changed. readCatalogue then walks
// the resulting .ts XML into one Entry per message. The context is the last name element seen, and
// translations are collected as one text or as plural forms. The two tests report every live entry
// that is unfinished or empty, and every finished translation whose placeholder set differs from
// its source's.
struct Entry {
    QString context;
    QString source;
    QStringList translations; // one per plural form
    bool numerus = false;
    bool finished = false;
    bool vanished = false; // in the catalogue, no longer in the sources
};

std::vector<Entry> readCatalogue(const QString& file) {
    QFile in(file);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A failed open still returns whatever was read.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&in);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context name applies to every message after it until the next name.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.push_back(
                {context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", false, false});
        } else if (xml.name() == u"source" && !entries.empty()) {
            // IncludeChildElements keeps the text of elements nested in the source.
            entries.back().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation" && !entries.empty()) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // Only a translation with no type attribute counts as finished.
            entries.back().finished = type.isEmpty();
            entries.back().vanished = type == u"vanished" || type == u"obsolete";
            if (!entries.back().numerus) // else the plural forms follow as elements of their own
                entries.back().translations = {xml.readElementText(QXmlStreamReader::IncludeChildElements)};
        } else if (xml.name() == u"numerusform" && !entries.empty()) {
            // Plural forms are appended in the order they appear.
            entries.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

std::set<QString> placeholders(const QString& text) {
    // Matches %1 to %99 and %n, with %10 taken as one marker. A set ignores order and repeats, so
    // "%2 of %1" matches "%1 of %2".
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    std::set<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

std::string describe(const Entry& entry) {
    return "  [" + entry.context.toStdString() + "] \"" + entry.source.toStdString() + "\"\n";
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        updated = directory.filePath(QStringLiteral("velmor_fr.ts"));
        // QFile::copy does not overwrite, and the fresh temporary directory guarantees the target
        // does not exist yet.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_CATALOGUE), updated));
        const QDir sources(QStringLiteral(VELMOR_SOURCE_DIR));
        QProcess lupdate;
        // -no-obsolete drops texts that are gone from the sources, and "-locations none" writes no
        // source positions into the copy.
        lupdate.start(QStringLiteral(VELMOR_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-extensions"),
                       QStringLiteral("cpp,hpp"), QStringLiteral("-I"),
                       sources.filePath(QStringLiteral("src")), sources.filePath(QStringLiteral("src/app")),
                       sources.filePath(QStringLiteral("app")), QStringLiteral("-ts"), updated});
        // The wait is 120000 ms, two minutes.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        entries = readCatalogue(updated);
    }

    QTemporaryDir directory;
    QString updated;
    std::vector<Entry> entries;
};

TEST_F(Catalogue, EveryTextOfTheProgramHasAFinishedFrenchTranslation) {
    ASSERT_FALSE(entries.empty());
    std::string untranslated;
    for (const Entry& entry : entries)
        if (!entry.vanished && (!entry.finished || entry.translations.join(QString()).isEmpty()))
            untranslated += describe(entry);
    EXPECT_TRUE(untranslated.empty())
        << "Texts without a finished French translation: translate them in translations/velmor_fr.ts (run "
           "`cmake --build build --target velmor_lupdate` first to add them):\n"
        << untranslated;
}

TEST_F(Catalogue, TranslationsKeepTheirSourcesPlaceholders) {
    std::string mismatched;
    for (const Entry& entry : entries)
        for (const QString& translation : entry.translations)
            if (entry.finished && placeholders(translation) != placeholders(entry.source))
                mismatched += describe(entry) + "    -> \"" + translation.toStdString() + "\"\n";
    EXPECT_TRUE(mismatched.empty()) << "Translations whose %1, %2... differ from their source's:\n"
                                    << mismatched;
}

} // namespace
