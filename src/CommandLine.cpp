#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "AppInfo.h"

namespace {

constexpr int UsageError = 2;

// QApplication takes these from the command line itself, later; they are
// known here only so that they are not refused as unknown.
const char* const QtOptionsWithValue[] = {"platform", "platformtheme", "style", "stylesheet",
                                          "display",  "geometry",      "qwindowgeometry"};
const char* const QtSwitches[] = {"reverse"};

void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : QtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : QtSwitches) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

StartRequest ReadCommandLine(int& argc, char** argv) {
  // The parser names the program in its usage from the application's
  // arguments; a core application needs no display.
  QCoreApplication probe(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(app::Description));
  // Qt's own options are single-dash words (-platform offscreen).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Not addHelpOption: its --help-all lists Qt's options, which are no concern of a user here.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  parser.addOption(help);
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version."));
  parser.addOption(version);
  const QCommandLineOption newInstance(QStringLiteral("new-instance"),
                                       QStringLiteral("Start apart from a Verdanex already running on this display, "
                                                      "instead of handing the files to it."));
  parser.addOption(newInstance);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A character save (*.d2s) to open; give any number."),
                               QStringLiteral("[FILE…]"));
  AddQtOptions(parser);

  if (!parser.parse(QCoreApplication::arguments())) {
    Print(stderr, QStringLiteral("%1: %2\n\n%3").arg(app::Command, parser.errorText(), parser.helpText()));
    return {UsageError, {}};
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return {0, {}};
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(app::Command, app::Version));
    return {0, {}};
  }
  StartRequest request;
  request.NewInstance = parser.isSet(newInstance);
  for (const QString& file : parser.positionalArguments()) request.Files.append(QFileInfo(file).absoluteFilePath());
  return request;
}
