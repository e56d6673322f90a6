#include "app/cli/CliCommand.h"
#include "base/NumberFormat.h"
#include "base/OutputFile.h"
#include "base/Settings.h"
#include "shapes/DevelopedLength.h"
#include "shapes/DrawShape.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

bool parseInt(CliContext &ctx, const QString &name, const QString &text, int low, int high, int &value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high) {
        ctx.err << name << " takes a whole number from " << low << " to " << high << ", not \"" << text
                << "\"\n";
        return false;
    }
    value = v;
    return true;
}

// The shape text from a file, or from standard input for "-" or no file at all.
constexpr qint64 MaxShapeBytes = 1024 * 1024;

bool readShape(CliContext &ctx, const QString &path, shapes::ShapeText &text)
{
    QByteArray data;
    if (path.isEmpty() || path == u"-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            ctx.err << "Cannot read standard input\n";
            return false;
        }
        data = in.read(MaxShapeBytes + 1);
    } else {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            ctx.err << "Cannot read the shape file " << path << ": " << in.errorString() << '\n';
            return false;
        }
        data = in.read(MaxShapeBytes + 1);
    }
    // A shape text is a few hundred characters; reading without a bound lets any input take all memory.
    if (data.size() > MaxShapeBytes) {
        ctx.err << "The shape text is larger than " << MaxShapeBytes / 1024
                << " KB; it is not a shape text.\n";
        return false;
    }
    text = shapes::ShapeText::fromMemo(QString::fromUtf8(data));
    const QString problem = text.problem();
    if (!problem.isEmpty()) {
        ctx.err << "Not a shape text: " << problem << '\n';
        return false;
    }
    return true;
}

int diameterOption(CliContext &ctx, int &diameter)
{
    bool has = false;
    const QString d = takeOption(ctx.args, u"--diameter"_s, &has);
    diameter = 8;
    if (has && !parseInt(ctx, u"--diameter"_s, d, 0, shapes::MandrelDiameters::Size - 1, diameter))
        return 2;
    return 0;
}

int runInfo(CliContext &ctx)
{
    int diameter = 8;
    if (const int rc = diameterOption(ctx, diameter))
        return rc;
    const QStringList plain = plainArguments(ctx.args, 1, true);
    shapes::ShapeText text;
    if (!readShape(ctx, plain.value(0), text))
        return 1;
    const auto mandrels = shapes::MandrelDiameters::fromSettings(ctx.optionalSettings());
    const int sum = text.sumOfLengths();
    const double developed = shapes::DevelopedLength(text.lines(), diameter, mandrels);
    ctx.out << "ribs=" << text.ribCount() << " sum_cm=" << sum
            << " sum_m=" << base::FormatNumber(u"0.00"_s, sum * 0.01)
            << " developed=" << base::FormatNumber(u"0.00"_s, developed) << '\n';
    return 0;
}

// Picture size in units: the editor's box, the ticket's picture, or the two-thirds pictures.
QSize pictureSize(shapes::DrawMode mode)
{
    switch (mode) {
    case shapes::DrawMode::Editor:
        return {283, 114};
    case shapes::DrawMode::Ticket:
        return {283, 123};
    default:
        return {188, 82};
    }
}

int runRender(CliContext &ctx)
{
    int diameter = 8;
    if (const int rc = diameterOption(ctx, diameter))
        return rc;
    bool has = false;
    const QString modeText = takeOption(ctx.args, u"--mode"_s, &has);
    shapes::DrawMode mode = shapes::DrawMode::Editor;
    if (has && !shapes::drawModeFromInt(modeText.toInt(), mode)) {
        ctx.err << "--mode takes 0 (editor), 1 (order item), 2 (ticket), 3 (order sheet) or 9 (catalogue)\n";
        return 2;
    }
    if (has && modeText.trimmed() != QString::number(int(mode))) {
        ctx.err << "--mode takes 0, 1, 2, 3 or 9, not \"" << modeText << "\"\n";
        return 2;
    }
    const QString centreText = takeOption(ctx.args, u"--text"_s);
    int scale = 3;
    const QString scaleText = takeOption(ctx.args, u"--scale"_s, &has);
    if (has && !parseInt(ctx, u"--scale"_s, scaleText, 1, 20, scale))
        return 2;
    const bool top = takeFlag(ctx.args, u"--top"_s);
    int selected = 0;
    const QString selectedText = takeOption(ctx.args, u"--select"_s, &has);
    if (has && !parseInt(ctx, u"--select"_s, selectedText, 0, 9999, selected))
        return 2;
    const QStringList plain = plainArguments(ctx.args, 2, true);
    if (plain.isEmpty()) {
        ctx.err << "Usage: bendwright-cli shape render [options] OUTPUT.png|OUTPUT.pdf [SHAPE_FILE]\n";
        return 2;
    }
    const QString output = plain.at(0);
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != u"png" && suffix != u"pdf") {
        ctx.err << "The output file must end in .png or .pdf: " << output << '\n';
        return 2;
    }
    shapes::ShapeText text;
    if (!readShape(ctx, plain.value(1), text))
        return 1;

    const auto mandrels = shapes::MandrelDiameters::fromSettings(ctx.optionalSettings());
    const QSize units = pictureSize(mode);
    shapes::ShapeSummary summary;
    double result = 0;
    const auto draw = [&](QPainter &p) {
        p.scale(scale, scale);
        p.setClipRect(QRect(QPoint(0, 0), units));
        result = shapes::DrawShapeBothPasses(text.lines(), p, diameter, centreText, mode, !top, mandrels,
                                             &summary, selected);
    };
    // Written beside the target and renamed into place, like every output.
    const base::WrittenFile written = base::replaceFile(output, [&](const QString &part, QString *) {
        if (suffix == u"png") {
            QImage image(units * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                draw(p);
            }
            return image.save(part, "PNG");
        }
        QPdfWriter pdf(part);
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(units * scale) * 25.4 / 96.0, QPageSize::Millimeter));
        QPainter p;
        if (!p.begin(&pdf))
            return false;
        draw(p);
        return p.end();
    });
    if (!written.ok) {
        ctx.err << "Cannot write " << output << ": " << written.error << '\n';
        return 1;
    }
    ctx.out << "wrote " << output << " developed=" << base::FormatNumber(u"0.00"_s, result) << '\n';
    return 0;
}

int runShape(CliContext &ctx)
{
    const QString sub = ctx.args.isEmpty() ? QString() : ctx.args.takeFirst();
    if (sub == u"info")
        return runInfo(ctx);
    if (sub == u"render")
        return runRender(ctx);
    ctx.err
        << "Usage: bendwright-cli shape info [--diameter D] [SHAPE_FILE]\n"
           "       bendwright-cli shape render [--mode 0|1|2|3|9] [--diameter D] [--text T] [--top]\n"
           "                                   [--select K] [--scale N] OUTPUT.png|OUTPUT.pdf [SHAPE_FILE]\n"
           "The shape text is read from SHAPE_FILE, or from standard input without one or with \"-\".\n";
    return 2;
}

} // namespace

void registerShapeCommands(CliCommandList &commands)
{
    commands << CliCommand{u"shape"_s,
                           u"shape info|render ...  a shape text's lengths, or its drawing as PNG or PDF"_s,
                           runShape, [](const QStringList &args) { return args.value(0) == u"render"_s; }};
}

} // namespace cli
