#pragma once

#include "core/entities/object_properties.h"
#include "core/framework/base_component.h"

namespace Drov {

/// Anything that stands on the room grid.
class BaseEntity : public BaseComponent {
 public:
  /// The entity's own record until the room registers it under another.
  const ObjectRecord& ObjectData() const { return objectData_; }
  void SetObjectData(ObjectRecord record) { objectData_ = std::move(record); }

  virtual void SetIsActive(bool active) { objectData_->active = active; }
  virtual bool IsActive() const { return objectData_->active; }
  virtual void SetCurrentPosition(GridPosition cell) { objectData_->position = cell; }
  virtual GridPosition CurrentPosition() const { return objectData_->position; }

 private:
  ObjectRecord objectData_ = std::make_shared<ObjectProperties>();
};

}  // namespace Drov
