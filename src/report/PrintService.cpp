#include "report/PrintService.h"

#include <QFile>

#include <cups/cups.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

QString serviceText()
{
    return QString::fromUtf8(cupsLastErrorString());
}

bool lastRequestFailed()
{
    return cupsLastError() > IPP_STATUS_OK_CONFLICTING;
}

// The service's name for a paper of this size, so a queue with several papers feeds the right one.
QByteArray mediaName(const QSizeF &paperMm)
{
    if (paperMm.width() <= 0 || paperMm.height() <= 0)
        return {};
    const pwg_media_t *media =
        pwgMediaForSize(int(std::lround(paperMm.width() * 100)), int(std::lround(paperMm.height() * 100)));
    return media && media->pwg ? QByteArray(media->pwg) : QByteArray();
}

QList<QueuePaper> papersOf(cups_dest_t *dest)
{
    QList<QueuePaper> papers;
    cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info)
        return papers;
    const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        papers.append({QString::fromUtf8(size.media), QSizeF(size.width / 100.0, size.length / 100.0)});
    }
    cupsFreeDestInfo(info);
    return papers;
}

} // namespace

QList<PrintQueue> PrintService::queues(QString *error)
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QList<PrintQueue> result;
    if (count == 0 && lastRequestFailed()) {
        if (error)
            *error = tr("The print service did not answer: %1").arg(serviceText());
        return result;
    }
    for (int i = 0; i < count; ++i) {
        cups_dest_t *dest = &dests[i];
        // Instances (lpoptions' NAME/INSTANCE) are option sets of the same queue, not queues.
        if (dest->instance)
            continue;
        PrintQueue queue;
        queue.name = QString::fromUtf8(dest->name);
        queue.isDefault = dest->is_default != 0;
        const char *info = cupsGetOption("printer-info", dest->num_options, dest->options);
        queue.description = info ? QString::fromUtf8(info) : QString();
        const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        queue.accepting = !accepting || qstrcmp(accepting, "false") != 0;
        queue.papers = papersOf(dest);
        result.append(queue);
    }
    cupsFreeDests(count, dests);
    return result;
}

PrintJobResult PrintService::submitPdf(const QString &queue, const QString &pdfPath, const QString &title,
                                       int copies, const QSizeF &paperMm)
{
    PrintJobResult result;
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = tr("The file %1 could not be read.").arg(pdfPath);
        return result;
    }
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    cups_option_t *options = nullptr;
    int optionCount =
        cupsAddOption("copies", QByteArray::number(std::max(1, copies)).constData(), 0, &options);
    const QByteArray media = mediaName(paperMm);
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);

    // Create, send and close in three steps, the document typed as PDF: the service then never has to
    // guess what it was given, and a refusal at any step is reported with its own words. The job is
    // created by a request of our own, not cupsCreateJob(), which looks the queue up first and reports
    // an unknown one without the service's answer.
    ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobTitle.constData());
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
    cupsFreeOptions(optionCount, options);
    const QByteArray resource = "/printers/" + name;
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, resource.constData());
    ipp_attribute_t *jobId = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    const int job = !lastRequestFailed() && jobId ? ippGetInteger(jobId, 0) : 0;
    ippDelete(response);
    if (job <= 0) {
        result.error = serviceText();
        return result;
    }
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    while (sent && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        sent = !chunk.isEmpty() && cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(),
                                                        size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    // Finishing also reads the answer to a document that could not be sent whole.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
    if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
        result.error = serviceText();
        if (result.error.isEmpty())
            result.error = tr("The print job was not sent whole.");
        // A job left without its document would wait in the queue for ever.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return result;
    }
    result.jobId = job;
    return result;
}

QString PrintService::lastRequestError()
{
    return lastRequestFailed() ? serviceText() : QString();
}

} // namespace report
