// The table classes of the field-definition dictionary (TABLEDEF, FIELDDEF and FIELDSET of the
// SYSTEM folder). Their record layouts are declared here, not in ".TAB" files: each opens with an
// empty definition and adds its fields itself. PERSISTENT: names, type codes, sizes and order of
// the declared fields are those of files already written (db/dictionary_layouts.h keeps the
// offsets the dictionary reads by).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "db/table/table.h"

namespace brennic {

// One declared field: its offset is the sum of the sizes before it. Text fields (code 1018)
// include their terminator.
struct DeclaredField {
  const char16_t* name;
  int32_t typeCode;
  int32_t size;
};

// A table whose fields are declared in code: the table id names its file, the definition name
// "#" stands for none.
class TDeclaredLayoutTable : public TvqTable {
 public:
  std::span<const DeclaredField> DeclaredFields() const { return fFields; }
  // The bytes after the fields, up to the file's record length.
  int32_t DeclaredFillerSize() const { return fFillerSize; }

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

 private:
  std::vector<DeclaredField> fFields;
  const char16_t* fLayoutDisplayName;
  int32_t fFillerSize;
  bool fLabelsAreNames;
};

class TTableTableDef : public TDeclaredLayoutTable {
 public:
  TTableTableDef();

 protected:
  String ClassName() const override { return u"_TTableTableDef"; }
};

// Its calculated field "TableFilename" (the file name of TableId) is filled only where calculated
// fields are switched on again: the constructor switches them off.
class TTableFieldDef : public TDeclaredLayoutTable {
 public:
  TTableFieldDef();

 protected:
  String ClassName() const override { return u"_TTableFieldDef"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
};

// A new record takes the database's company and user.
class TTableFieldSet : public TDeclaredLayoutTable {
 public:
  TTableFieldSet();

 protected:
  String ClassName() const override { return u"_TTableFieldSet"; }
  void DoCreateFields() override;
  void DoOnNewRecord() override;
};

// Registers the three classes with the class registry.
void RegisterDictionaryTableClasses();

}  // namespace brennic
