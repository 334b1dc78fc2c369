// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/archive/archive_window.hpp"

#include "app/base/paths.hpp"
#include "archive/archive.hpp"
#include "archive/download_file.hpp"
#include "base/datetime.hpp"

#include <QDateTimeEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>

namespace velmor {

namespace {
// Archive seconds are turned into the program's DateTime and formatted with the program's
// date-time pattern, for the table cells.
QString shownTime(std::int64_t seconds) {
    return QString::fromStdString(formatDateTime(archive::dateTimeOfSeconds(seconds), kDateTimePattern));
}

// The probe's clock as shown in the date fields: read as UTC, so nothing is shifted.
QDateTime fieldTime(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// A read-only table where one whole row is selected at a time. Columns fit their contents and the
// last one takes the remaining width.
QTableWidget* makeTable(const QStringList& titles, QWidget* parent) {
    auto table = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    table->setHorizontalHeaderLabels(titles);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The row must already exist. The table takes ownership of each new item.
void setRow(QTableWidget& table, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        table.setItem(row, c, new QTableWidgetItem(cells[c]));
}
} // namespace

ArchiveWindow::ArchiveWindow(std::string url, std::filesystem::path workingFolder, QWidget* parent)
    : QDialog(parent), url_(std::move(url)), workingFolder_(std::move(workingFolder)) {
    setWindowTitle(tr("Archive"));
    filter_ = new QLineEdit(this);
    filter_->setPlaceholderText(tr("Filter probes"));
    probes_ = makeTable({tr("Probe"), tr("Records"), tr("First"), tr("Last"), tr("Downloads"), tr("Conflicts")},
                        this);
    campaigns_ = makeTable({tr("Start"), tr("End"), tr("Records"), tr("Mean radon (Bq/m3)")}, this);
    conflicts_ = makeTable({tr("Time"), tr("Kept from"), tr("Differing file")}, this);
    from_ = new QDateTimeEdit(this);
    to_ = new QDateTimeEdit(this);
    // The fields show minutes only, which is why openRange adds 59 seconds to the end. They use
    // UTC to match fieldTime.
    for (QDateTimeEdit* field : {from_, to_}) {
        field->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        field->setTimeSpec(Qt::UTC);
    }
    openCampaign_ = new QPushButton(tr("Open Campaign"), this);
    openRange_ = new QPushButton(tr("Open Period"), this);
    add_ = new QPushButton(tr("Add Files..."), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    auto close = new QPushButton(tr("Close"), this);
    progress_ = new QProgressBar(this);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(probes_, 2);
    layout->addWidget(new QLabel(tr("Campaigns"), this));
    layout->addWidget(campaigns_, 2);
    layout->addWidget(new QLabel(tr("Conflicts"), this));
    layout->addWidget(conflicts_, 1);
    auto range = new QHBoxLayout;
    range->addWidget(openCampaign_);
    range->addStretch();
    range->addWidget(new QLabel(tr("From"), this));
    range->addWidget(from_);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(to_);
    range->addWidget(openRange_);
    layout->addLayout(range);
    auto bottom = new QHBoxLayout;
    bottom->addWidget(add_);
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancel_);
    bottom->addWidget(close);
    layout->addWidget(status_);
    layout->addLayout(bottom);
    // The progress bar and Cancel stay hidden until addFiles starts an import.
    progress_->hide();
    cancel_->hide();
    resize(760, 560);

    // Each keystroke rebuilds the probe list from the archive.
    connect(filter_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(probes_, &QTableWidget::itemSelectionChanged, this, [this] { showProbe(); });
    // Choosing a campaign copies its exact start and end, kept as seconds in the UserRole of
    // columns 0 and 1, into From and To. The period can then be narrowed and opened with Open
    // Period.
    connect(campaigns_, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = campaigns_->currentRow();
        if (row < 0 || !campaigns_->item(row, 0))
            return;
        from_->setDateTime(fieldTime(campaigns_->item(row, 0)->data(Qt::UserRole).toLongLong()));
        to_->setDateTime(fieldTime(campaigns_->item(row, 1)->data(Qt::UserRole).toLongLong()));
    });
    connect(campaigns_, &QTableWidget::cellDoubleClicked, this, [this] { openCampaign(); });
    connect(openCampaign_, &QPushButton::clicked, this, [this] { openCampaign(); });
    connect(openRange_, &QPushButton::clicked, this, [this] { openRange(); });
    connect(add_, &QPushButton::clicked, this, [this] { chooseFiles(); });
    // Cancel only sets the flag. The worker checks it before each file, so the file in progress
    // still finishes.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (cancelled_)
            *cancelled_ = true;
        status_->setText(tr("Stopping after the file being imported..."));
    });
    // Close only hides the dialog. ArchiveAccess keeps this one window and shows it again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

ArchiveWindow::~ArchiveWindow() {
    // A running import is cancelled, then waited for until its current file is done, so the thread
    // never outlives this window.
    if (worker_) {
        *cancelled_ = true;
        worker_->wait();
        delete worker_; // its queued "done" call dies with this window
    }
}

bool ArchiveWindow::connectArchive() {
    // The connection is made once and kept. After a failure archive_ stays empty, the error is
    // shown, and the next call tries again.
    if (archive_)
        return true;
    try {
        archive_ = std::make_unique<archive::Archive>(url_);
        return true;
    } catch (const std::exception& error) {
        status_->setText(QString::fromStdString(error.what()));
        return false;
    }
}

void ArchiveWindow::showArchive() {
    show();
    raise();
    refresh();
}

void ArchiveWindow::refresh() {
    // The selected probe's name is taken before the tables are cleared, so its row can be selected
    // again after the rebuild.
    const QString chosen = probes_->currentRow() >= 0 && probes_->item(probes_->currentRow(), 0)
                               ? probes_->item(probes_->currentRow(), 0)->text()
                               : QString();
    probes_->setRowCount(0);
    campaigns_->setRowCount(0);
    conflicts_->setRowCount(0);
    if (!connectArchive())
        return;
    try {
        for (const auto& p : archive_->probes()) {
            const QString probe = QString::fromStdString(p.probe);
            // Case-insensitive substring match. An empty filter keeps every probe.
            if (!probe.contains(filter_->text(), Qt::CaseInsensitive))
                continue;
            const int row = probes_->rowCount();
            probes_->insertRow(row);
            setRow(*probes_, row,
                   {probe, QString::number(p.records), shownTime(p.first), shownTime(p.last),
                    QString::number(p.downloads), QString::number(p.conflicts)});
            // Selecting the row fires itemSelectionChanged, which refills the campaign and
            // conflict tables through showProbe.
            if (probe == chosen)
                probes_->selectRow(row);
        }
    } catch (const std::exception& error) {
        // On an error, the rows listed before it stay and the message goes to the status line.
        status_->setText(QString::fromStdString(error.what()));
    }
}

void ArchiveWindow::showProbe() {
    campaigns_->setRowCount(0);
    conflicts_->setRowCount(0);
    const int row = probes_->currentRow();
    if (row < 0 || !probes_->item(row, 0) || !connectArchive())
        return;
    const std::string probe = probes_->item(row, 0)->text().toStdString();
    try {
        for (const auto& c : archive_->campaigns(probe)) {
            const int r = campaigns_->rowCount();
            campaigns_->insertRow(r);
            setRow(*campaigns_, r,
                   {shownTime(c.first), shownTime(c.last), QString::number(c.records),
                    c.meanRadon ? QString::number(std::llround(*c.meanRadon)) : QStringLiteral("-")});
            // The raw bounds are kept beside the shown text, so opening a campaign uses exact
            // seconds, not parsed strings.
            campaigns_->item(r, 0)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(c.first));
            campaigns_->item(r, 1)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(c.last));
        }
        for (const auto& c : archive_->conflicts(probe)) {
            const int r = conflicts_->rowCount();
            conflicts_->insertRow(r);
            setRow(*conflicts_, r,
                   {shownTime(c.recordTime), QString::fromStdString(c.keptFrom), QString::fromStdString(c.otherFrom)});
        }
        // Selecting the newest campaign also fills From and To through the campaign selection
        // handler.
        if (campaigns_->rowCount() > 0)
            campaigns_->selectRow(campaigns_->rowCount() - 1);
    } catch (const std::exception& error) {
        status_->setText(QString::fromStdString(error.what()));
    }
}

void ArchiveWindow::openCampaign() {
    const int row = campaigns_->currentRow();
    if (row < 0 || !campaigns_->item(row, 0))
        return;
    open(campaigns_->item(row, 0)->data(Qt::UserRole).toLongLong(),
         campaigns_->item(row, 1)->data(Qt::UserRole).toLongLong());
}

void ArchiveWindow::openRange() {
    // To is shown to the minute, so 59 seconds are added to include that whole minute. A To of
    // 12:30 ends at 12:30:59.
    open(from_->dateTime().toSecsSinceEpoch(), to_->dateTime().toSecsSinceEpoch() + 59);
}

void ArchiveWindow::open(std::int64_t from, std::int64_t to) {
    const int row = probes_->currentRow();
    if (row < 0 || !probes_->item(row, 0) || !connectArchive())
        return;
    const std::string probe = probes_->item(row, 0)->text().toStdString();
    // The period is built into a measurement file of its own, which then opens as any file does.
    const std::filesystem::path file = workingFolder_ / ("archive_" + probe + ".mra");
    try {
        archive_->exportMeasurementFile(probe, from, to, file);
    } catch (const std::exception& error) {
        // If the export fails, a warning is shown and nothing is opened.
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        return;
    }
    Q_EMIT openRequested(toQString(file));
}

void ArchiveWindow::chooseFiles() {
    const QStringList files =
        QFileDialog::getOpenFileNames(this, tr("Add to Archive"), QString(), tr("Radon File (*.mra)"));
    if (!files.isEmpty())
        addFiles(files);
}

bool ArchiveWindow::importRunning() const {
    return worker_ != nullptr;
}

bool ArchiveWindow::addFiles(const QStringList& files, const QString& storedName) {
    // Refused while an import runs. Each import gets a new cancel flag, shared with its worker.
    if (worker_)
        return false;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // The bar runs from 0 to the number of files and advances once per file handled.
    progress_->setRange(0, static_cast<int>(files.size()));
    progress_->setValue(0);
    progress_->show();
    cancel_->show();
    add_->setEnabled(false);
    status_->clear();
    std::vector<std::filesystem::path> paths;
    for (const QString& file : files)
        paths.push_back(toPath(file));
    // The worker has its own connection: a database connection serves one thread.
    worker_ = QThread::create([this, paths, url = url_, cancelled = cancelled_, name = storedName.toStdString()] {
        std::int64_t added = 0, duplicates = 0, conflicts = 0;
        int done = 0, already = 0;
        QStringList problems;
        try {
            archive::Archive store(url);
            for (const auto& path : paths) {
                if (*cancelled)
                    break;
                try {
                    const auto result = store.importFile(path, std::nullopt, name);
                    // A file already in the archive still counts as done, and is also counted as
                    // already archived.
                    if (result.outcome == archive::FileImport::Outcome::AlreadyArchived)
                        ++already;
                    added += result.added;
                    duplicates += result.duplicates;
                    conflicts += result.conflicts;
                } catch (const archive::ArchiveError&) {
                    throw;
                } catch (const std::exception& error) {
                    problems << QString::fromStdString(error.what());
                }
                // done counts files attempted, including failed ones, but not those skipped after
                // Cancel.
                ++done;
                QMetaObject::invokeMethod(this, [this, done] { progress_->setValue(done); }, Qt::QueuedConnection);
            }
        } catch (const std::exception& error) {
            problems << QString::fromStdString(error.what());
        }
        // After a cancel the first two counts differ, as in "3 of 5 files imported". Any problems
        // follow on their own lines.
        QString summary = tr("%1 of %2 files imported: %3 records added, %4 duplicates dropped, %5 conflicting; "
                             "%6 already archived.")
                              .arg(done)
                              .arg(paths.size())
                              .arg(added)
                              .arg(duplicates)
                              .arg(conflicts)
                              .arg(already);
        if (!problems.isEmpty())
            summary += QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
        // This is the worker's last act, so importDone's wait returns once the lambda ends.
        QMetaObject::invokeMethod(this, [this, summary] { importDone(summary); }, Qt::QueuedConnection);
    });
    worker_->start();
    return true;
}

void ArchiveWindow::importDone(const QString& summary) {
    // The thread is joined before it is deleted. Clearing worker_ makes importRunning false, so
    // the next addFiles is accepted.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    summary_ = summary;
    status_->setText(summary);
    progress_->hide();
    cancel_->hide();
    add_->setEnabled(true);
    // The probe list is rebuilt to show the new counts, and importFinished is emitted last.
    refresh();
    Q_EMIT importFinished();
}

} // namespace velmor
