/*
 * Reads a shape text from a file or standard input and either prints its figures or draws it as
 * PNG or PDF. Both commands go through the same reader, which reports its own errors, and both
 * take the mandrel diameters from the optional settings before working out the developed length.
 * Drawing uses one routine for both picture kinds, so they differ only in the device painted on.
 * The registration's value checks run before the commands and carry part of their preconditions,
 * such as the diameter's range and the two file endings.
 */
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

// The shape text from a file, or from standard input for "-" or no file at all.
constexpr qint64 MaxShapeBytes = 1024 * 1024;

// Fills text and returns true, or prints the reason to ctx.err and returns false, so a caller
// needs only to return 1.
bool readShape(CliContext &ctx, const QString &path, shapes::ShapeText &text)
{
    QByteArray data;
    if (path.isEmpty() || path == u"-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            ctx.err << "Cannot read standard input\n";
            return false;
        }
        // One byte more than the limit is asked for: input of exactly MaxShapeBytes passes, and a
        // longer one is recognised without reading the rest.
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
    // The parser does not stop the command by itself; a text it cannot use shows up as a non-empty
    // problem.
    const QString problem = text.problem();
    if (!problem.isEmpty()) {
        ctx.err << "Not a shape text: " << problem << '\n';
        return false;
    }
    return true;
}

int runInfo(CliContext &ctx)
{
    const int diameter = int(ctx.args.number(u"diameter"_s, 8));
    shapes::ShapeText text;
    if (!readShape(ctx, ctx.args.argument(0), text))
        return 1;
    const auto mandrels = shapes::MandrelDiameters::fromSettings(ctx.optionalSettings());
    const int sum = text.sumOfLengths();
    const double developed = shapes::DevelopedLength(text.lines(), diameter, mandrels);
    // The sum is in centimetres, so 250 prints as sum_cm=250 and sum_m=2.50.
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
    const int diameter = int(ctx.args.number(u"diameter"_s, 8));
    // The editor's picture stands when --mode is absent; the option's check admits only 0, 1, 2, 3
    // and 9.
    shapes::DrawMode mode = shapes::DrawMode::Editor;
    if (ctx.args.has(u"mode"_s))
        shapes::drawModeFromInt(int(ctx.args.number(u"mode"_s)), mode);
    const QString centreText = ctx.args.value(u"text"_s);
    const int scale = int(ctx.args.number(u"scale"_s, 3));
    const bool top = ctx.args.has(u"top"_s);
    const int selected = int(ctx.args.number(u"select"_s, 0));
    const QString output = ctx.args.argument(0);
    const QString suffix = QFileInfo(output).suffix().toLower();
    shapes::ShapeText text;
    if (!readShape(ctx, ctx.args.argument(1), text))
        return 1;

    const auto mandrels = shapes::MandrelDiameters::fromSettings(ctx.optionalSettings());
    // The size before scaling: the editor's 283 x 114 units at scale 3 become 849 x 342 pixels.
    const QSize units = pictureSize(mode);
    shapes::ShapeSummary summary;
    double result = 0;
    // Shared by both output kinds. The scale is set before the clip, so the clip rectangle is in
    // units and covers the whole picture at any scale. The developed length is left in result for
    // the closing line.
    const auto draw = [&](QPainter &p) {
        p.scale(scale, scale);
        p.setClipRect(QRect(QPoint(0, 0), units));
        result = shapes::DrawShapeBothPasses(text.lines(), p, diameter, centreText, mode, !top, mandrels,
                                             &summary, selected);
    };
    // Written beside the target and renamed into place, like every output.
    const base::WrittenFile written = base::replaceFile(output, [&](const QString &part, QString *) {
        // The kind comes from the name the user gave, not from part, which is only the path to
        // write to for now; save is told "PNG" for the same reason.
        if (suffix == u"png") {
            QImage image(units * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                // The inner block ends the painter before the image is saved, so all drawing has
                // reached the image by then.
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                draw(p);
            }
            return image.save(part, "PNG");
        }
        QPdfWriter pdf(part);
        // At 96 dots per inch one painter unit equals one pixel of the PNG, so draw works
        // unchanged. The page size follows from it: 849 pixels * 25.4 / 96 is about 224.6 mm.
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(units * scale) * 25.4 / 96.0, QPageSize::Millimeter));
        // begin and end are called by hand because their results tell whether the PDF could be
        // opened and finished; a false from either makes the whole write fail.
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

} // namespace

void registerShapeCommands(CliCommandList &commands)
{
    // Used by both commands. The upper bound keeps the diameter below MandrelDiameters::Size.
    const OptionSpec diameter{u"diameter"_s, u"D"_s, u"the bar's diameter in mm (default: 8)"_s,
                              false,         false,  wholeNumber(0, shapes::MandrelDiameters::Size - 1)};
    const ArgumentSpec shapeFile{
        u"SHAPE_FILE"_s, u"the shape text; standard input without one or with \"-\""_s, false, {}, true};
    // Lets runRender treat whatever is not png as PDF. Both places lower the suffix first, so
    // A.PNG passes here and is written as a PNG.
    const ValueCheck picture{u"a file name ending in .png or .pdf"_s, [](const QString &name) {
                                 const QString suffix = QFileInfo(name).suffix().toLower();
                                 return suffix == u"png" || suffix == u"pdf";
                             }};
    commands << CliCommand{u"shape info"_s,
                           u"a shape text's ribs, sum of lengths and developed length"_s,
                           {diameter},
                           {shapeFile},
                           runInfo};
    commands << CliCommand{
        u"shape render"_s,
        u"draws a shape text as PNG or PDF"_s,
        {{u"mode"_s, u"0|1|2|3|9"_s,
          u"the picture: 0 editor, 1 order item, 2 ticket, 3 order sheet, 9 catalogue (default: 0)"_s, false,
          false, oneOf({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s})},
         diameter,
         {u"text"_s, u"T"_s, u"the text in the middle of the picture"_s},
         {u"top"_s, {}, u"the drawing at the top of the picture, not centred"_s},
         {u"select"_s, u"K"_s, u"the rib drawn as selected, 1 for the first (default: none)"_s, false, false,
          wholeNumber(0, 9999)},
         {u"scale"_s, u"N"_s, u"pixels per unit (default: 3)"_s, false, false, wholeNumber(1, 20)}},
        {{u"OUTPUT.png|OUTPUT.pdf"_s, u"the picture to write"_s, true, picture}, shapeFile},
        runRender,
        [](const CliArgs &) { return true; }};
}

} // namespace cli
