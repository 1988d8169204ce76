/*
 * Turns a tool's arguments into options and leftovers, and whatever the tool throws into an exit
 * status. Main hands the arguments to Parse, which looks each one up in a table of option names
 * and passes the argument after it to the function found there. What the table does not know is
 * kept, in order, for the tool itself. An option without its value throws BadScript, which Main
 * reports in the same way as one thrown by the tool's own run.
 */
#include "replay/driver/command_line.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "replay/driver/errors.h"
#include "replay/driver/script.h"

namespace Replay {
namespace {

// Cuts at the first separator, so later ones stay in the second half: "a=b=c" cut at '=' gives "a"
// and "b=c".
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos)
    throw BadScript(fmt::format("\"{}\" lacks a \"{}\"", text, separator));
  return {text.substr(0, at), text.substr(at + 1)};
}

void ReadData(Options& options, const std::string& value) { options.dataFolder = value; }

void ReadPacks(Options& options, const std::string& value) { options.packFolder = value; }

void ReadMap(Options& options, const std::string& value) {
  const auto [code, file] = Split(value, '=');
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BadScript(fmt::format("cannot read the map {}", file));
  std::ostringstream text;
  text << stream.rdbuf();
  options.maps[code] = text.str();
}

void ReadDevice(Options& options, const std::string& value) {
  if (value != "keyboard" && value != "touch" && value != "pad") {
    throw BadScript("the devices are keyboard, touch and pad");
  }
  options.device = value == "touch" ? Engine::DeviceKind::Touch
                   : value == "pad" ? Engine::DeviceKind::Controller
                                    : Engine::DeviceKind::Keyboard;
}

void ReadSize(Options& options, const std::string& value) {
  const auto [width, height] = Split(value, 'x');
  options.width = static_cast<int>(ParseNumber(width, 16, 8192));
  options.height = static_cast<int>(ParseNumber(height, 16, 8192));
}

void ReadSeed(Options& options, const std::string& value) {
  options.seed = static_cast<std::uint64_t>(ParseNumber(value, 0, 1e19));
}

const std::map<std::string_view, void (*)(Options&, const std::string&)> kReaders = {
    {"--data", ReadData},     {"--packs", ReadPacks}, {"--map", ReadMap},
    {"--device", ReadDevice}, {"--size", ReadSize},   {"--seed", ReadSeed},
};

}  // namespace

int CommandLine::Main(int argc, char** argv, int (*run)(const CommandLine&)) {
  try {
    // Parsing happens inside the try, so a bad option also ends in status 2. BadScript has to be
    // caught before its base std::exception, or it would end in status 1 like a Failure.
    return run(Parse({argv + 1, argv + argc}));
  } catch (const BadScript& error) {
    std::cerr << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

CommandLine CommandLine::Parse(std::span<char* const> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const auto reader = kReaders.find(arguments[i]);
    if (reader == kReaders.end()) {
      // A misspelt option lands here too, dashes and all, without an error.
      line.rest.emplace_back(arguments[i]);
    } else if (++i < arguments.size()) {
      // The value is taken whatever it looks like: in "--data --seed", "--seed" becomes the
      // folder.
      reader->second(line.options, arguments[i]);
    } else {
      throw BadScript(fmt::format("{} needs a value", reader->first));
    }
  }
  return line;
}

}  // namespace Replay
