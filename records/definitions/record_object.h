// The typed members of one record-definition class: one slot per field of its definition, in
// record order. The generated classes (GLAccountObject ...) name each slot; the slots hold
// references only and stay empty until a table binds them or the fields are created for a
// free-standing record image.
#pragma once

#include <cstddef>
#include <vector>

namespace brennic {

class TvqField;
struct RecordDefinition;

class RecordObject {
 public:
  explicit RecordObject(const RecordDefinition& definition);
  virtual ~RecordObject() = default;
  RecordObject(const RecordObject&) = delete;
  RecordObject& operator=(const RecordObject&) = delete;

  const RecordDefinition& Definition() const { return *definition_; }
  size_t SlotCount() const { return slots_.size(); }
  TvqField* Slot(size_t index) const { return slots_.at(index); }
  void SetSlot(size_t index, TvqField* field) { slots_.at(index) = field; }

 private:
  const RecordDefinition* definition_;
  std::vector<TvqField*> slots_;
};

}  // namespace brennic
