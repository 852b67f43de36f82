// Binding a record-definition object to a table's own fields, and the size check of the table's
// record buffers against it. The table hands in what the binding needs of it through
// ObjLinkTable; the checks that the table's SkipObjCheck turns off are the member order, the end
// marker and the size, never the contiguity of the record.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

class DataSetCore;
class PublishedFieldList;
class TvqFieldList;

class ObjLinkTable {
 public:
  // The name the refusals give the table.
  virtual String ObjLinkTableName() const = 0;
  // The table's fields in record order; only data fields are bound.
  virtual const TvqFieldList& ObjLinkFields() const = 0;
  virtual bool SkipObjCheck() const = 0;
  // What the linked object reports as its dataset: the table.
  virtual DataSetCore* ObjLinkDataset() = 0;
  // The table keeps the object in its linked-object list and frees it with itself.
  virtual void AdoptLinkedObject(std::unique_ptr<PublishedFieldList> object) = 0;
  // The record size the bound object implies (0: no size check).
  virtual void SetObjRecSize(int32_t size) = 0;
  // The object's filler size, for the table's own field list.
  virtual void SetInternalFillerSize(int32_t size) = 0;

 protected:
  ~ObjLinkTable() = default;
};

// Binds every table field that the object names to its member: the object's list then holds the
// table's own fields (IsObjLink), and the table owns the object. Refusals are Exception with a
// catalogue text, followed by the dictionary hint while a field-definition dictionary is in use:
// a field not at the sum of the sizes before it (3054681, always checked); a bound member not
// directly after the previous one (3026529); DoNotUseEndField beyond the slot after the last
// bound member (3026530). The object stays with the table when the binding is refused.
PublishedFieldList& LinkObjToFields(ObjLinkTable& table,
                                    std::unique_ptr<PublishedFieldList> object);

// When the table prepares its record buffers: error -103 when objRecSize is not 0, exceeds the
// fixed record length and the check is not skipped. tableFile: the directory and file name.
void CheckObjRecSize(int32_t objRecSize, int32_t recFixedSize, bool skipObjCheck,
                     const String& tableFile);

}  // namespace brennic
