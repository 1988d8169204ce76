#pragma once

#include <functional>
#include <string_view>

/// The engine log. Any thread may write; one call is one whole line.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

/// Sends the lines somewhere other than standard error; an empty sink restores that.
void SetSink(Sink sink);

}  // namespace Engine::Log
