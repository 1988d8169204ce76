/*
 * Reads a script line by line and turns its words into calls on the game. `Run` wraps each line in
 * a `Words`, from which `RunCommand` takes a command's name and then its arguments, so one line
 * may hold several commands. Game inputs go to the `Player` and the rest through a table, which
 * also tells whether the session must settle afterwards. `include` comes back in through
 * `RunFile`, which counts the nesting.
 */
#include "replay/driver/script.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "core/save/save_load_manager.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/storage/settings.h"
#include "replay/driver/errors.h"
#include "replay/driver/game_state.h"

namespace Replay {

using namespace Engine;

namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr double kLongestWait = 24 * 3600;

/// A "#" inside a JSON text starts no comment.
std::string WithoutComment(const std::string& line) {
  // Tracks whether `i` is between quotes: `expect /name "a#1" # note` keeps `expect /name "a#1" `.
  // The character after a backslash is skipped, so that `\"` does not end the text.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (quoted && line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

void Expect(const std::string& pointer, const std::string& text) {
  Json expected;
  try {
    expected = Json::Parse(text, "the expected value");
  } catch (const DataError& error) {
    // Text that does not parse is the script's mistake and must not pass for a `Failure` of the
    // game.
    throw BadScript(error.what());
  }
  const Json state = GameState();
  // `actual` points into `state`, which therefore has to be a named local that lives until the
  // message is built.
  const Json* actual = Follow(state, pointer);
  if (!actual || *actual != expected) {
    throw Failure(fmt::format("expected {} to be {}, but it is {}", pointer, expected.Dump(),
                              actual ? actual->Dump() : "missing"));
  }
}

/// A setting answers only when it is asked for in its own type.
Json Stored(const std::string& key) {
  if (!Settings::Has(key)) return nullptr;
  // Asked for in the wrong type, a setting gives back the default, so two different defaults give
  // two answers: 0 and 1 differ, and the key holds no integer.
  if (const int number = Settings::GetInt(key, 0); number == Settings::GetInt(key, 1))
    return number;
  // NaN equals nothing, itself included, so one call with it as the default is enough here.
  if (const float number = Settings::GetFloat(key, NAN); !std::isnan(number)) return number;
  return Settings::GetString(key);
}

void SendKey(const std::string& name, bool down) {
  const std::optional<Key> key = KeyFromName(name);
  if (!key) throw BadScript(fmt::format("there is no key \"{}\"", name));
  Input::Inject(KeyEvent{*key, down});
}

FingerEvent::Kind FingerKind(const std::string& name) {
  if (name == "down") return FingerEvent::Kind::Down;
  if (name == "move") return FingerEvent::Kind::Move;
  if (name == "up") return FingerEvent::Kind::Up;
  throw BadScript("a finger goes down, move or up");
}

}  // namespace

class Script::Words {
 public:
  explicit Words(const std::string& line) : stream_(WithoutComment(line)) {}

  // Skips blanks first, so that trailing spaces or a line with only a comment count as the end.
  bool AtEnd() { return (stream_ >> std::ws).eof(); }
  std::string Next() {
    std::string word;
    if (!(stream_ >> word)) throw BadScript("an argument is missing");
    return word;
  }
  float Fraction() { return static_cast<float>(ParseNumber(Next(), 0, 1)); }
  // Takes all that is left of the line, blanks inside included, so no further command can follow
  // on it. With nothing left, `find_last_not_of` gives `npos`, the + 1 wraps to 0 and the result
  // is empty.
  std::string Rest() {
    std::string rest;
    std::getline(stream_ >> std::ws, rest);
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }

 private:
  std::istringstream stream_;
};

// Walks down one step at a time and returns a pointer into `root`, valid only as long as `root`
// is. "/" alone has no steps and gives `root` itself.
const Json* Follow(const Json& root, const std::string& pointer) {
  if (!pointer.starts_with('/')) throw BadScript("a pointer begins with \"/\"");
  const Json* value = &root;
  std::istringstream steps(pointer.substr(1));
  for (std::string step; value && std::getline(steps, step, '/');) {
    const Json::Array* items = value->AsArray();
    std::size_t index = 0;
    const char* end = step.data() + step.size();
    // Only a step that is a number to its last character indexes an array: "/items/2" takes the
    // third item, while "2x" goes to `Find`.
    if (items && !step.empty() && std::from_chars(step.data(), end, index).ptr == end) {
      value = index < items->size() ? &(*items)[index] : nullptr;
    } else {
      value = value->Find(step);
    }
  }
  return value;
}

double ParseNumber(const std::string& text, double lowest, double highest) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit, so "1.5s" leaves `end` on the
  // "s". The bounds are tested in the positive and then negated, because NaN fails both
  // comparisons and is thus rejected.
  if (error != std::errc() || *end != '\0' || !(number >= lowest && number <= highest)) {
    throw BadScript(fmt::format("\"{}\" is no number from {} to {}", text, lowest, highest));
  }
  return number;
}

void Script::RunFile(const std::filesystem::path& file) {
  if (file == "-") return Run(std::cin, file);
  std::ifstream lines(file);
  // On some platforms a directory opens as a stream without an error, hence the separate test.
  if (!lines || std::filesystem::is_directory(file)) {
    throw BadScript(fmt::format("cannot read the script {}", file.string()));
  }
  // The outermost file counts as 1, so sixteen files may be nested and the seventeenth throws.
  if (++depth_ > kMaxIncludeDepth) throw BadScript("scripts include each other in a circle");
  Run(lines, file);
  --depth_;
}

void Script::Run(std::istream& lines, const std::filesystem::path& file) {
  int number = 0;
  // Captures `number` by reference, so it names the line being run when the error came. Each level
  // of `include` puts its own place in front: `a.txt:3: b.txt:7: unknown command "x"`.
  const auto placed = [&](const std::exception& error) {
    return fmt::format("{}:{}: {}", file.string(), number, error.what());
  };
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      for (Words words(line); !words.AtEnd();) RunCommand(words.Next(), words, file);
    } catch (const BadScript& error) {
      // `BadScript` keeps its type, since callers treat a wrong script and a failing game
      // differently; other runtime errors become `Failure`.
      throw BadScript(placed(error));
    } catch (const std::runtime_error& error) {
      throw Failure(placed(error));
    }
  }
}

void Script::RunCommand(const std::string& command, Words& words,
                        const std::filesystem::path& file) {
  struct Command {
    std::string_view name;
    bool settles;
    std::function<void()> run;
  };
  // Built anew for each command, because the lambdas capture this call's `words` and `file`.
  // Commands with `settles` set run on until the game waits for the player; the others leave time
  // alone, or step it by a set amount, so that a script can act in the middle of a turn.
  const Command commands[] = {
      {"boot", true, Session::Boot},
      {"world", true, Session::OpenWorld},
      {"level", true, [&] { Session::OpenLevel(words.Next()); }},
      {"choose", true, [&] { player_.Choose(words.Next()); }},
      {"plug", true, [&] { player_.Plug(words.Next()); }},
      {"unplug", true, [&] { player_.Unplug(); }},
      {"settle", true, [] {}},
      {"press", false, [&] { SendKey(words.Next(), true); }},
      {"release", false, [&] { SendKey(words.Next(), false); }},
      {"finger", false,
       [&] {
         // Braces evaluate from left to right, which makes the order in the script kind, x, y.
         Input::Inject(FingerEvent{FingerKind(words.Next()), {words.Fraction(), words.Fraction()}});
       }},
      {"wait", false,
       [&] {
         // Rounded, since a product that falls just short of a whole number would lose a step if
         // it were cut off.
         const double seconds = ParseNumber(words.Next(), 0, kLongestWait);
         session_.Step(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)));
       }},
      {"state", false, [&] { Answer(GameState().Dump()); }},
      {"expect", false,
       [&] {
         // Taken in a statement of its own: as two arguments of one call, `Next` and `Rest` could
         // run in either order.
         const std::string pointer = words.Next();
         Expect(pointer, words.Rest());
       }},
      {"shot", false, [&] { Frame::Capture().SavePng(words.Next()); }},
      {"store", false,
       [&] {
         const std::string key = words.Next();
         Settings::SetString(key, words.Rest());
         Settings::Save();
       }},
      {"stored", false, [&] { Answer(Stored(words.Next()).Dump()); }},
      {"resave", false, Drov::SaveLoadManager::Resave},
      {"include", false, [&] { RunFile(file.parent_path() / words.Next()); }},
  };

  // Tested before the table, so a name known to both would be an input.
  if (Player::IsInput(command)) {
    player_.Make(command);
    session_.Settle();
    return;
  }
  const auto found = std::ranges::find(commands, command, &Command::name);
  if (found == std::end(commands)) throw BadScript(fmt::format("unknown command \"{}\"", command));
  found->run();
  if (found->settles) session_.Settle();
}

// `std::endl` flushes, so a program that reads the answers through a pipe gets each one at once.
void Script::Answer(const std::string& json) { answers_ << json << std::endl; }

}  // namespace Replay
