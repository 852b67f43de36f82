// The table classes of the field-definition dictionary (TABLEDEF, FIELDDEF and FIELDSET of the
// SYSTEM folder). Their record layouts are declared here, not in ".TAB" files: each opens with an
// empty definition and adds its fields itself. PERSISTENT: names, type codes, sizes and order of
// the declared fields are those of files already written (db/dictionary_layouts.h keeps the
// offsets the dictionary reads by).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "db/published_field_list.h"
#include "db/table/table.h"

namespace brennic {

// One declared field: its offset is the sum of the sizes before it. Text fields (code 1018)
// include their terminator.
struct DeclaredField {
  const char16_t* name;
  int32_t typeCode;
  int32_t size;
};

// The record-definition object of a declared layout: one member per declared field, in record
// order (names compared without regard to letter case), and the layout's filler behind them. The
// members hold references to the table's fields once the table binds the object.
class TDeclaredLayoutObject : public PublishedFieldList {
 public:
  TDeclaredLayoutObject(std::span<const DeclaredField> head, std::span<const DeclaredField> fields,
                        int32_t fillerSize);
  int PublishedFieldCount() const override { return static_cast<int>(fNames.size()); }
  int PublishedFieldSlot(const String& name) const override;
  void SetPublishedField(int slot, TvqField* field) override { fSlots.at(slot) = field; }
  TvqField* Slot(int slot) const { return fSlots.at(slot); }
  // The member of that name; null when the layout has none or it is not bound.
  TvqField* Member(const String& name) const;

 private:
  std::vector<String> fNames;
  std::vector<TvqField*> fSlots;
};

class TableDefObject : public TDeclaredLayoutObject {
 public:
  TableDefObject();
};
class FieldDefObject : public TDeclaredLayoutObject {
 public:
  FieldDefObject();
};
class FieldSetObject : public TDeclaredLayoutObject {
 public:
  FieldSetObject();
};

// A table whose fields are declared in code: the table id names its file, the definition name
// "#" stands for none. Every field build binds the class's record-definition object, whose size
// (fields and filler) the file's records must hold (error -103 at open otherwise).
class TDeclaredLayoutTable : public TvqTable {
 public:
  std::span<const DeclaredField> DeclaredFields() const { return fFields; }
  // The bytes after the fields, up to the file's record length.
  int32_t DeclaredFillerSize() const { return fFillerSize; }
  // The object bound by the last field build; null before the first.
  TDeclaredLayoutObject* Obj() const { return fObj; }

 protected:
  struct Layout {
    int32_t tableId;
    const char16_t* datapath;
    const char16_t* displayName;
    bool calcFieldsOff;
    int32_t fillerSize;
    bool labelsAreNames;  // each field's display label is its name (else empty)
    std::span<const DeclaredField> head, fields;  // declared in this order
  };
  explicit TDeclaredLayoutTable(const Layout& layout);
  void DoSetDisplayLabels(TTableTabFiler& filer) override;
  void DoCreateFields() override;
  virtual std::unique_ptr<TDeclaredLayoutObject> NewRecordObject() const = 0;

 private:
  std::vector<DeclaredField> fFields;
  TDeclaredLayoutObject* fObj = nullptr;
  const char16_t* fLayoutDisplayName;
  int32_t fFillerSize;
  bool fLabelsAreNames;
};

class TTableTableDef : public TDeclaredLayoutTable {
 public:
  TTableTableDef();

 protected:
  String ClassName() const override { return u"_TTableTableDef"; }
  std::unique_ptr<TDeclaredLayoutObject> NewRecordObject() const override;
};

// Its calculated field "TableFilename" (the file name of TableId) is filled only where calculated
// fields are switched on again: the constructor switches them off.
class TTableFieldDef : public TDeclaredLayoutTable {
 public:
  TTableFieldDef();

 protected:
  String ClassName() const override { return u"_TTableFieldDef"; }
  std::unique_ptr<TDeclaredLayoutObject> NewRecordObject() const override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
};

// A new record takes the database's company and user; a setting must name its field.
class TTableFieldSet : public TDeclaredLayoutTable {
 public:
  TTableFieldSet();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableFieldSet"; }
  std::unique_ptr<TDeclaredLayoutObject> NewRecordObject() const override;
  void DoCreateFields() override;
  void DoOnNewRecord() override;
};

// Registers the three classes with the class registry.
void RegisterDictionaryTableClasses();

}  // namespace brennic
