#pragma once

#include "presentation/text/localization.h"

namespace Drov {

/// The device that the game runs on.
class IPlatformHandler {
 public:
  virtual ~IPlatformHandler() = default;
  virtual void Init() = 0;
  virtual bool IsReady() const = 0;
  virtual void RunUpdate() = 0;
  virtual Localization GetSystemLanguage() const = 0;
  virtual void Vibrate() = 0;
  virtual void StopVibrate() = 0;
  virtual void DeInit() = 0;
};

/// The message boxes of a platform that has its own.
class IPlatformDialogHandler {
 public:
  virtual ~IPlatformDialogHandler() = default;
  virtual void RunUpdate() = 0;
  virtual bool IsBusy() const = 0;
};

/// An online service that has to be pumped.
class IPlatformServiceHandler {
 public:
  virtual ~IPlatformServiceHandler() = default;
  virtual void Init() = 0;
  virtual void RunUpdate() = 0;
};

}  // namespace Drov
