/*
 * Builds a private printing system in a temporary folder and compares what its printers receive
 * with exported PDFs. start() brings up a D-Bus daemon, then two virtual IPP printers, then a CUPS
 * scheduler with a queue for each printer; later steps rely on earlier ones, and start() gives up
 * at a failed launch with the reason in m_error. A job sent to a queue ends up as a PDF in its
 * printer's folder, where waitForJob() finds it, and differenceFromExport() checks it against the
 * export with command-line PDF tools. Started processes stay in m_processes until the destructor
 * ends them.
 */
#include "PrivatePrintService.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace testing {

namespace {

// Generous: a loaded two-core machine runs several suites at once.
constexpr int kStartMs = 60000;
constexpr int kJobMs = 60000;

// Looks in PATH first, then in the system folders, because cupsd and lpadmin often sit in an sbin
// folder that an ordinary user's PATH lacks. The result is empty when neither search finds the
// program.
QString findProgram(const QString &name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/sbin"_s, u"/usr/bin"_s});
    return found;
}

// Listening on port 0 makes the kernel pick an unused port. The server closes on return, which
// lets the process started next bind that number. Returns 0 when listening fails.
int freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

bool writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(text.toUtf8()) == text.toUtf8().size();
}

// A driver description that hands PDF to the printer as it is, offering one paper: the queue then
// reports that paper and Qt's printer finds it, as with a driverless PDF printer.
QString pdfPrinterPpd(const QString &model, const QString &paper, double widthMm, double lengthMm)
{
    // PPD sizes are in points, 72 to the inch: A4 at 210 x 297 mm becomes "595.28 841.89".
    const double w = widthMm * 72.0 / 25.4;
    const double l = lengthMm * 72.0 / 25.4;
    const QString dims = u"%1 %2"_s.arg(w, 0, 'f', 2).arg(l, 0, 'f', 2);
    QString ppd =
        u"*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"BWTEST.PPD\"\n"
        "*Manufacturer: \"Bendwright tests\"\n*Product: \"(%1)\"\n*ModelName: \"%1\"\n"
        "*ShortNickName: \"%1\"\n*NickName: \"%1\"\n*PSVersion: \"(3010.000) 0\"\n"
        "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
        "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
        "*TTRasterizer: Type42\n*cupsFilter2: \"application/pdf application/pdf 0 -\"\n"_s.arg(model);
    // PageSize and PageRegion get the same single choice, which is also the default, so a job that
    // names no paper still gets this one.
    for (const QString &key : {u"PageSize"_s, u"PageRegion"_s})
        ppd += u"*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: %2\n"
               "*%1 %2/%2: \"<</PageSize[%3]>>setpagedevice\"\n*CloseUI: *%1\n"_s.arg(key, paper, dims);
    ppd += u"*DefaultImageableArea: %1\n*ImageableArea %1/%1: \"0 0 %2\"\n"
           "*DefaultPaperDimension: %1\n*PaperDimension %1/%1: \"%2\"\n"_s.arg(paper, dims);
    return ppd;
}

// The virtual printer's own attributes: it takes PDF and has the one paper, without margins. A job that
// names its paper is checked against the sizes listed here.
QString printerAttributes(const QString &media, double widthMm, double lengthMm)
{
    // IPP gives media dimensions in hundredths of a millimetre, so 210 x 297 mm is written as
    // 21000 and 29700.
    const QString size =
        u"{ MEMBER integer x-dimension %1 MEMBER integer y-dimension %2 }"_s.arg(qRound(widthMm * 100))
            .arg(qRound(lengthMm * 100));
    const QString col = u"{ MEMBER keyword media-key %1 MEMBER collection media-size %2 MEMBER keyword "
                        "media-size-name %1 MEMBER integer media-bottom-margin 0 MEMBER integer "
                        "media-left-margin 0 MEMBER integer media-right-margin 0 MEMBER integer "
                        "media-top-margin 0 }"_s.arg(media, size);
    QString attributes =
        u"ATTR mimeMediaType document-format-supported application/pdf,application/octet-stream\n"
        "ATTR keyword media-default %1\nATTR keyword media-supported %1\n"
        "ATTR keyword media-ready %1\nATTR collection media-size-supported %2\n"
        "ATTR collection media-col-database %3\nATTR collection media-col-default %3\n"
        "ATTR collection media-col-ready %3\n"
        "ATTR rangeOfInteger copies-supported 1-999\nATTR integer copies-default 1\n"_s.arg(media, size, col);
    for (const QString &side : {u"bottom"_s, u"left"_s, u"right"_s, u"top"_s})
        attributes += u"ATTR integer media-%1-margin-supported 0\n"_s.arg(side);
    return attributes;
}

// Returns standard output even when the tool fails, so a caller that cares must pass `ok`. It is
// false when the program is missing, crashes, exits with a non-zero code or runs longer than
// kStartMs.
QString runTool(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    const bool done = p.waitForFinished(kStartMs) && p.exitStatus() == QProcess::NormalExit;
    if (ok)
        *ok = done && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

PrivatePrintService::PrivatePrintService() = default;

PrivatePrintService::~PrivatePrintService()
{
    // Goes backwards through the start order: the scheduler stops before the printers it feeds,
    // and the bus goes last. Members are destroyed after this body, so m_dir still exists while
    // the processes shut down. Each gets ten seconds to end by itself before it is killed.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        QProcess &p = **it;
        if (p.state() == QProcess::NotRunning)
            continue;
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
}

bool PrivatePrintService::skipRequested()
{
    // Only the exact value "1" skips; an unset variable, "0" or "true" does not.
    return qEnvironmentVariable("BENDWRIGHT_SKIP_PRINT_SERVICE_TESTS") == u"1"_s;
}

// Success means that the program was launched, not that it is ready to serve; for that, callers
// wait for its port or socket. The caller keeps ownership of `process` and moves it to m_processes
// only after success.
bool PrivatePrintService::startProcess(QProcess &process, const QString &program,
                                       const QStringList &arguments, const QString &name)
{
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        m_error = u"%1 is not installed (scripts/install-deps.sh installs it)"_s.arg(program);
        return false;
    }
    // Standard error joins standard output in one log file, which waitForPort() opens again by the
    // same `name`. The logs folder must exist before this call.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(m_dir.filePath(u"logs/%1.out"_s.arg(name)));
    // A test that crashes or is stopped by the watchdog must not leave the service running.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(path, arguments);
    if (!process.waitForStarted(kStartMs)) {
        m_error = u"%1 did not start: %2"_s.arg(program, process.errorString());
        return false;
    }
    return true;
}

// Tries to connect, with a 50 ms pause after a failed attempt, until the port answers, kStartMs
// has passed or QProcess no longer reports the process as running. `name` must be the one given to
// startProcess().
bool PrivatePrintService::waitForPort(QProcess &process, int port, const QString &name)
{
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        if (process.state() != QProcess::Running)
            break;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(1000))
            return true;
        QThread::msleep(50);
    }
    // The output went to a file rather than a pipe, so the process object has nothing to read and
    // the log supplies the cause for the message.
    QFile log(m_dir.filePath(u"logs/%1.out"_s.arg(name)));
    log.open(QIODevice::ReadOnly);
    m_error =
        u"%1 does not answer on port %2: %3"_s.arg(name).arg(port).arg(QString::fromUtf8(log.readAll()));
    return false;
}

bool PrivatePrintService::start()
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return false;
    }
    // The scheduler runs its backends as another user when started by root: they must reach the spool.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
    // These must exist before anything starts: logs takes the processes' output from the first
    // launch on, spool, cache and state are named in the scheduler's configuration, and ppd holds
    // the drivers given to lpadmin.
    const QDir root(m_dir.path());
    for (const QString &sub : {u"spool"_s, u"cache"_s, u"state"_s, u"logs"_s, u"ppd"_s})
        root.mkpath(sub);

    // ippeveprinter will not start without a D-Bus to find DNS-SD on, even with advertising off: it gets
    // a bus of its own, on which no DNS-SD daemon answers.
    const QString bus = root.filePath(u"bus"_s);
    // --nofork keeps the daemon as a direct child, so that the destructor can stop it through this
    // QProcess.
    auto dbus = std::make_unique<QProcess>();
    if (!startProcess(*dbus, u"dbus-daemon"_s,
                      {u"--session"_s, u"--nofork"_s, u"--nopidfile"_s, u"--address=unix:path="_s + bus},
                      u"dbus"_s))
        return false;
    m_processes.push_back(std::move(dbus));
    // A launched daemon is not yet listening. Its socket file shows that it has bound the address
    // which the printers are given below.
    const QDeadlineTimer busDeadline(kStartMs);
    while (!QFileInfo::exists(bus) && !busDeadline.hasExpired())
        QThread::msleep(20);

    // The printers' print command keeps the job's attributes (IPP_COPIES=...) beside its file; the
    // attributes file, written last, says the job is whole.
    const QString command = root.filePath(u"print-command.sh"_s);
    // $1 is the job's file. The attributes are first written to a .part name and then renamed, so
    // receivedJobs(), which looks for *.pdf.attrs, cannot see a half-written list: "3-test.pdf"
    // gets "3-test.pdf.part", then "3-test.pdf.attrs".
    if (!writeFile(command,
                   u"#!/bin/sh\nenv | grep '^IPP_' > \"$1.part\" && mv \"$1.part\" \"$1.attrs\"\n"_s) ||
        !QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther)) {
        m_error = u"cannot write "_s + command;
        return false;
    }

    // The same sheet has two names: ppdPaper is used in the queue's PPD and media in the printer's
    // IPP attributes. Both descriptions are built from the same millimetres and have to agree.
    struct Kind
    {
        QString queue, model, ppdPaper, media;
        double widthMm, lengthMm;
    };
    const QList<Kind> kinds = {
        {QString::fromLatin1(A4Queue), u"A4 PDF printer"_s, u"A4"_s, u"iso_a4_210x297mm"_s, 210, 297},
        {QString::fromLatin1(LabelQueue), u"Label PDF printer"_s, u"100x150mm"_s, u"om_label_100x150mm"_s,
         LabelWidthMm, LabelLengthMm},
    };
    // The queue name is used throughout for one printer: its folder, its attributes file, its PPD,
    // its log and later its CUPS queue. The folder and the attributes file have to be there before
    // ippeveprinter starts, as it gets their paths as arguments.
    for (const Kind &k : kinds) {
        Printer p;
        p.queue = k.queue;
        p.folder = root.filePath(u"received-"_s + k.queue);
        p.port = freePort();
        root.mkpath(p.folder);
        const QString attributes = root.filePath(k.queue + u".conf"_s);
        if (!writeFile(attributes, printerAttributes(k.media, k.widthMm, k.lengthMm)) ||
            !writeFile(root.filePath(u"ppd/"_s + k.queue + u".ppd"_s),
                       pdfPrinterPpd(k.model, k.ppdPaper, k.widthMm, k.lengthMm))) {
            m_error = u"cannot write the printer's files in "_s + root.path();
            return false;
        }
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The private daemon is presented as the system bus, and only to this child; the
        // environment of the test process stays as it was.
        env.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, u"unix:path="_s + bus);
        process->setProcessEnvironment(env);
        // -k keeps each job's file; the command "prints" at once, so jobs follow quickly.
        if (!startProcess(*process, u"ippeveprinter"_s,
                          {u"-r"_s, u"off"_s, u"-n"_s, u"localhost"_s, u"-p"_s, QString::number(p.port),
                           u"-d"_s, p.folder, u"-k"_s, u"-c"_s, command, u"-a"_s, attributes, k.queue},
                          k.queue))
            return false;
        // The reference stays valid after the move, because moving a unique_ptr leaves the
        // QProcess at its address, even if the vector grows later.
        QProcess &started = *process;
        m_processes.push_back(std::move(process));
        if (!waitForPort(started, p.port, k.queue))
            return false;
        // Added only once it answers, so printer() never finds one that failed to start.
        m_printers << p;
    }

    m_port = freePort();
    const QString conf = root.filePath(u"cupsd.conf"_s);
    const QString files = root.filePath(u"cups-files.conf"_s);
    // The scheduler listens on the loopback address only, and neither the locations nor the policy
    // asks for a login, so lpadmin can add queues without a password. The second file points its
    // root, spool, cache, state and logs into the temporary folder, apart from the system's own
    // print service.
    const bool written =
        writeFile(
            conf,
            u"Listen 127.0.0.1:%1\nLogLevel info\nBrowsing No\nWebInterface No\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"_s.arg(m_port)) &&
        writeFile(files, u"ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                         "TempDir %1/spool\nErrorLog %1/logs/error_log\nAccessLog %1/logs/access_log\n"
                         "PageLog %1/logs/page_log\nPrintcap %1/printcap\n"_s.arg(root.path()));
    if (!written) {
        m_error = u"cannot write the scheduler's configuration in "_s + root.path();
        return false;
    }
    auto cupsd = std::make_unique<QProcess>();
    // -f keeps cupsd in the foreground, so it remains the child that waitForPort() watches and the
    // destructor terminates.
    if (!startProcess(*cupsd, u"cupsd"_s, {u"-f"_s, u"-c"_s, conf, u"-s"_s, files}, u"cupsd"_s))
        return false;
    QProcess &scheduler = *cupsd;
    m_processes.push_back(std::move(cupsd));
    if (!waitForPort(scheduler, m_port, u"cupsd"_s))
        return false;
    // From here on libcups in this process, Qt's printer and every child talk to the private service.
    qputenv("CUPS_SERVER", u"127.0.0.1:%1"_s.arg(m_port).toUtf8());

    // lpadmin inherits CUPS_SERVER from this process, which is how it reaches the private
    // scheduler. The queues can therefore be added only after the variable is set and the
    // scheduler answers.
    for (const Printer &p : std::as_const(m_printers)) {
        // waitjob=false: the queue hands the job over and moves on, without polling the printer.
        const QString uri = u"ipp://127.0.0.1:%1/ipp/print?waitjob=false"_s.arg(p.port);
        // The place of -E matters: after -p it enables the queue and lets it accept jobs, while
        // before it the option would ask for encryption.
        if (!admin(u"lpadmin"_s, {u"-p"_s, p.queue, u"-E"_s, u"-v"_s, uri, u"-P"_s,
                                  root.filePath(u"ppd/"_s + p.queue + u".ppd"_s)}))
            return false;
    }
    return true;
}

// Runs a tool to its end, unlike startProcess(). Its merged output goes into m_error on failure,
// together with the arguments, so the tool's own message reaches the test.
bool PrivatePrintService::admin(const QString &program, const QStringList &arguments)
{
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        m_error = u"%1 is not installed (scripts/install-deps.sh installs it)"_s.arg(program);
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(path, arguments);
    if (!p.waitForFinished(kStartMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = u"%1 %2 failed: %3"_s.arg(program, arguments.join(u' '), QString::fromUtf8(p.readAll()));
        return false;
    }
    return true;
}

// The pointer leads into m_printers and holds only while that list is unchanged. It is null for an
// unknown queue, which receivedJobs() treats as having no jobs.
const PrivatePrintService::Printer *PrivatePrintService::printer(const QString &queue) const
{
    for (const Printer &p : m_printers)
        if (p.queue == queue)
            return &p;
    return nullptr;
}

QStringList PrivatePrintService::receivedJobs(const QString &queue) const
{
    const Printer *p = printer(queue);
    if (!p)
        return {};
    // The printer keeps "<job>-<name>.pdf"; its print command adds "<job>-<name>.pdf.attrs" once the
    // job is whole.
    const QDir folder(p->folder);
    QList<std::pair<int, QString>> jobs;
    for (const QString &attrs : folder.entryList({u"*.pdf.attrs"_s}, QDir::Files)) {
        // Removes the six characters of ".attrs": "12-report.pdf.attrs" gives "12-report.pdf", and
        // the part before the first hyphen gives job number 12.
        const QString pdf = attrs.chopped(6);
        if (folder.exists(pdf))
            jobs.append({pdf.section(u'-', 0, 0).toInt(), folder.filePath(pdf)});
    }
    // Pairs compare by number first, so job 2 comes before job 10, which a sort by file name would
    // reverse. waitForJob() relies on the newest job being last.
    std::sort(jobs.begin(), jobs.end());
    QStringList files;
    for (const auto &job : jobs)
        files << job.second;
    return files;
}

// `before` is the number of jobs the queue had received before printing, so take it from
// receivedJobs() first. With 2 before, the call returns once a third is whole; if several arrive
// together, it returns the highest-numbered. After kJobMs without a new job the result is empty,
// which differenceFromExport() reports as no job received.
QString PrivatePrintService::waitForJob(const QString &queue, qsizetype before) const
{
    const QDeadlineTimer deadline(kJobMs);
    while (!deadline.hasExpired()) {
        const QStringList jobs = receivedJobs(queue);
        if (jobs.size() > before)
            return jobs.last();
        QThread::msleep(50);
    }
    return {};
}

// `job` is a PDF path as waitForJob() returns it. A missing attributes file gives an empty hash.
QHash<QString, QString> PrivatePrintService::jobAttributes(const QString &job)
{
    QHash<QString, QString> attributes;
    QFile f(job + u".attrs"_s);
    if (!f.open(QIODevice::ReadOnly))
        return attributes;
    // Splits at the first equals sign, so a value may contain more of them: "IPP_COPIES=2" becomes
    // the key IPP_COPIES with the value "2". Lines without a name before the sign are dropped.
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            attributes.insert(line.left(eq), line.mid(eq + 1));
    return attributes;
}

PdfFacts pdfFacts(const QString &pdf)
{
    PdfFacts facts;
    bool ok = false;
    // Given a page range, pdfinfo prints a numbered size line for each page instead of one "Page
    // size:" line, which the pattern below would not match.
    const QString info = runTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"9999"_s, pdf}, &ok);
    if (!ok)
        return facts;
    facts.pages = QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption)
                      .match(info)
                      .captured(1)
                      .toInt();
    const QRegularExpression size(u"^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"_s,
                                  QRegularExpression::MultilineOption);
    // A line such as "Page    1 size: 595.28 x 841.89 pts (A4)" gives the size 595.28 x 841.89, in
    // page order.
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        facts.pageSizesPt << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    facts.text = runTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    return facts;
}

// Renders at 150 dots per inch, which makes an A4 page about 1240 x 1754 pixels. The images are
// loaded in full, so they outlive the temporary folder. A failed rendering gives an empty list.
QList<QImage> pdfPages(const QString &pdf)
{
    QTemporaryDir dir;
    bool ok = false;
    runTool(u"pdftoppm"_s, {u"-r"_s, u"150"_s, u"-gray"_s, pdf, dir.filePath(u"page"_s)}, &ok);
    QList<QImage> pages;
    if (!ok)
        return pages;
    QStringList files = QDir(dir.path()).entryList({u"page-*.pgm"_s}, QDir::Files);
    // page-1 ... page-10 sort by number, not by text.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        // Takes what follows the hyphen up to the dot: "page-10.pgm" gives 10.
        return a.section(u'-', 1).section(u'.', 0, 0).toInt() <
               b.section(u'-', 1).section(u'.', 0, 0).toInt();
    });
    for (const QString &f : files)
        pages << QImage(dir.filePath(f)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

// Returns the share of differing pixels, from 0 to 1. Both images must be 8-bit grey, as
// pdfPages() makes them, because each byte is read as one pixel.
double differentPixels(const QImage &a, const QImage &b)
{
    // Images of different size count as wholly different, which also keeps the loops inside both.
    // With equal sizes, testing `a` alone covers two null images and avoids a division by zero.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    // Anti-aliased edges may shift by a shade between two renderings of the same page; a pixel counts
    // as different when it is visibly another tone.
    constexpr int kVisible = 64;
    qint64 different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y);
        const uchar *rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(int(ra[x]) - int(rb[x])) > kVisible)
                ++different;
    }
    return double(different) / (double(a.width()) * a.height());
}

// An empty result means that the two match; otherwise it describes the first difference found. The
// checks run from cheap to costly, and the comparisons of list lengths guard the indexing in the
// loops after them.
QString differenceFromExport(const QString &received, const QString &exported)
{
    if (received.isEmpty())
        return u"the printer received no job"_s;
    const PdfFacts got = pdfFacts(received);
    const PdfFacts want = pdfFacts(exported);
    // The export is checked by itself first; otherwise a job without pages would match an export
    // without pages.
    if (want.pages == 0)
        return u"the export has no page"_s;
    if (got.pages != want.pages)
        return u"%1 pages received, the export has %2"_s.arg(got.pages).arg(want.pages);
    if (got.pageSizesPt.size() != want.pageSizesPt.size())
        return u"page sizes unreadable"_s;
    for (qsizetype i = 0; i < want.pageSizesPt.size(); ++i) {
        const QSizeF g = got.pageSizesPt[i];
        const QSizeF w = want.pageSizesPt[i];
        // Less than one point of difference passes, which absorbs rounding: 595 against 595.28 is
        // equal, 594 is not.
        if (qAbs(g.width() - w.width()) >= 1.0 || qAbs(g.height() - w.height()) >= 1.0)
            return u"page %1 is %2 x %3 pt, the export's %4 x %5 pt"_s.arg(i + 1)
                .arg(g.width())
                .arg(g.height())
                .arg(w.width())
                .arg(w.height());
    }
    // Two blank texts would pass the next comparison and prove nothing. The text is trimmed
    // because pdftotext ends pages with a form feed, even empty ones.
    if (want.text.trimmed().isEmpty())
        return u"the export has no text"_s;
    if (got.text != want.text)
        return u"the text differs:\n%1\n--- the export's:\n%2"_s.arg(got.text, want.text);
    const QList<QImage> gotPages = pdfPages(received);
    const QList<QImage> wantPages = pdfPages(exported);
    // The comparison with want.pages catches the case where both renderings failed: two empty
    // lists have equal sizes, and the loop would then check nothing.
    if (gotPages.size() != wantPages.size() || wantPages.size() != want.pages)
        return u"%1 pages rasterised, the export %2"_s.arg(gotPages.size()).arg(wantPages.size());
    for (qsizetype i = 0; i < wantPages.size(); ++i) {
        const double share = differentPixels(gotPages[i], wantPages[i]);
        // Up to half a percent may differ. On a page of 1240 x 1754 pixels, 10874 differing pixels
        // pass and 10875 do not.
        if (share > 0.005)
            return u"page %1: %2 % of the pixels differ"_s.arg(i + 1).arg(share * 100);
    }
    return {};
}

} // namespace testing
