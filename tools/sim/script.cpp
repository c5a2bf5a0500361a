/*
 * Runs a text script against one World, which holds the server and the players' games. RunScript
 * splits each line into a verb and the rest, and Script hands it to the current player, the server
 * or its own settings. Failures travel back as an Outcome, to which RunScript adds the line number
 * before it throws, so nothing after a failed line runs.
 */
#include "sim/script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <fstream>
#include <iostream>

#include "harness/world.h"
#include "sim/commands.h"

namespace koz::sim {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;

class Script {
public:
    explicit Script(std::ostream& out) : out_(out) {}

    Outcome Run(const QString& verb, const QString& rest) {
        if (verb == "screen") return SetScreen(rest);
        if (verb == "player") return SwitchTo(rest);
        if (verb == "tap") return Current().Tap(rest);
        // Only the first space separates, so "type Name two words" types "two words" into Name.
        if (verb == "type") return Current().Type(rest.section(' ', 0, 0), rest.section(' ', 1));
        if (verb == "back") return Current().Back(), Outcome();
        if (verb == "wait") return Wait(rest);
        if (verb == "shot") return Current().Shot(rest) ? Outcome() : Outcome{"cannot write " + rest};
        if (verb == "scene") return Print(Current().Scene());
        if (verb == "text") return PrintText(rest);
        if (verb == "shown") return Print(Current().Shown(rest) ? "true" : "false");
        if (verb == "db") return PrintData(rest);
        return {"unknown command " + verb};
    }

private:
    Outcome SetScreen(const QString& size) {
        const std::optional<Screen> screen = Screen::Parse(size);
        if (!screen) return {"expected a portrait size such as 540x960"};
        // A game takes its screen size when it starts, so a later change would not reach the
        // running ones.
        if (current_) return {"screen must come before the first step"};
        screen_ = *screen;
        return {};
    }

    Outcome SwitchTo(const QString& name) {
        if (name.isEmpty()) return {"a name is missing"};
        // A name seen before gets its running game back, with its state; only a new name starts
        // one.
        if (!players_.contains(name)) {
            AppOptions options = world_.OptionsFor(name);
            options.engine.screen = screen_;
            players_[name] = &world_.Start(options);
        }
        current_ = players_[name];
        return {};
    }

    Player& Current() {
        // Lets a script without a player command work. "player default" later returns to this same
        // game.
        if (!current_) SwitchTo("default");
        return *current_;
    }

    Outcome Wait(const QString& text) {
        bool ok = false;
        const double seconds = text.toDouble(&ok);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!ok || !(seconds >= 0 && seconds <= kLongestWait)) return {"expected seconds, a day at most"};
        Current().Wait(seconds);
        return {};
    }

    Outcome PrintText(const QString& name) {
        return Current().Find(name) ? Print(Current().Text(name)) : Outcome{name + " is not in the scene"};
    }

    Outcome PrintData(const QString& path) {
        // Qt writes only arrays and objects, so the value goes through an array of one.
        const QJsonArray wrapped{world_.Server().Read(path)};
        // Strips the array's brackets: 5 is written as [5] and printed as 5, while a string keeps
        // its quotes.
        return Print(QJsonDocument(wrapped).toJson(QJsonDocument::Compact).mid(1).chopped(1));
    }

    Outcome Print(QString line) {
        // Line breaks are escaped so that each answer fills exactly one line, and the flush lets a
        // reader at a pipe see it before the next command runs.
        out_ << line.replace('\n', "\\n").toStdString() << std::endl;
        return {};
    }

    std::ostream& out_;
    World world_;
    Screen screen_;
    QHash<QString, Player*> players_;
    Player* current_ = nullptr;
};

void Describe(options::options_description& description) {
    description.add_options()(
        "file", options::value<std::string>()->value_name("FILE|-")->required(),
        "one command a line: screen WxH, player NAME, tap OBJECT, type OBJECT TEXT, back, "
        "wait SECONDS, shot FILE.png, scene, text OBJECT, shown OBJECT, db PATH");
}

void Run(const options::variables_map& arguments) {
    const auto& path = arguments["file"].as<std::string>();
    if (path == "-") return RunScript(std::cin, std::cout);
    std::ifstream file(path);
    // Peeking forces a first read, which brings out a file that didn't open. An empty file only
    // reaches its end, doesn't fail, and runs as an empty script.
    if (file.peek(); file.fail()) throw options::error("cannot read " + path);
    RunScript(file, std::cout);
}

}  // namespace

void RunScript(std::istream& script, std::ostream& out) {
    Script runner(out);
    std::string text;
    // Blank lines and # comments count too, so the number in an error matches the script's own
    // lines.
    for (int number = 1; std::getline(script, text); ++number) {
        const QString line = QString::fromStdString(text).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const Outcome outcome = runner.Run(line.section(' ', 0, 0), line.section(' ', 1).trimmed());
        if (!outcome)
            throw std::runtime_error(QString("line %1: %2").arg(number).arg(outcome.error).toStdString());
    }
}

const Command kScript{"script", "taps, types and looks as a script says", Describe, Run, "file"};

}  // namespace koz::sim
