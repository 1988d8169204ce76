#pragma once

#include <string>

namespace Engine {

class Runtime;

/// Opens the window and steps and draws the game in real time until it quits.
/// Throws std::runtime_error when no window can be had.
void RunInWindow(Runtime& runtime, const std::string& title);

/// Opens the window that `Frame::Show` draws into, for a program that steps the game itself.
/// Throws std::runtime_error when no window can be had.
void OpenWindow(const std::string& title);

/// Logs why the game cannot go on, and shows it in a message box where there is a desktop.
void ReportFatalError(const std::string& title, const std::string& message);

}  // namespace Engine
