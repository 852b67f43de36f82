#include "db/dictionary_table_classes.h"

#include "db/database.h"
#include "foundation/icelandic_collation.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_type_codes.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/table_tab_filer.h"

namespace brennic {
namespace {

constexpr int32_t kText = 1018;
constexpr int32_t kViewCompanies = 12036, kViewUsers = 12035;

// The head every dictionary record starts with.
constexpr DeclaredField kDictionaryHead[] = {
    {u"RecordId", 1004, 4},       {u"FixedFiller", 1021, 40}, {u"RecordCreator", kText, 21},
    {u"RecordCreated", 1026, 8},  {u"RecordModifier", kText, 21},
    {u"RecordModified", 1026, 8},
};

constexpr DeclaredField kTableDefFields[] = {
    {u"TableId", 1000, 4},      {u"TableName", kText, 41},   {u"DisplayName", kText, 41},
    {u"TranslateId", 1000, 4},  {u"IdtableName", kText, 41}, {u"TableClass", kText, 41},
};

constexpr DeclaredField kFieldDefFields[] = {
    {u"TableId", 1000, 4},        {u"FieldName", kText, 31},    {u"DisplayName", kText, 41},
    {u"TypeOfField", 1000, 4},    {u"OffsetOfField", 1000, 4},  {u"SizeOfField", 1000, 4},
    {u"IsArrayElement", 1023, 1}, {u"ComboTypeKey", 1000, 4},   {u"DisplayWidth", 1003, 2},
    {u"TranslateId", 1000, 4},    {u"vqVersion", 1000, 4},
};

constexpr DeclaredField kFieldSetFields[] = {
    {u"TableId", 1000, 4},          {u"FieldName", kText, 31},     {u"DisplayName", kText, 41},
    {u"Company", kText, 9},         {u"User", kText, 21},          {u"RangeValue", 1000, 4},
    {u"Hidden", 1023, 1},           {u"InputRepeat", 1023, 1},     {u"InputJumpOver", 1023, 1},
    {u"InputSpecialFlag", 1000, 4}, {u"InputMaxLength", 1000, 4},  {u"Mandatory", 1023, 1},
};

void SetOption(TvqTable& table, const char16_t* name, TFieldOptions option) {
  if (TvqField* f = table.vqFindField(name)) f->FieldOptions = option;
}

constexpr int32_t kTableDefFiller = 49, kFieldDefFiller = 130, kFieldSetFiller = 108;

}  // namespace

TDeclaredLayoutObject::TDeclaredLayoutObject(std::span<const DeclaredField> head,
                                             std::span<const DeclaredField> fields,
                                             int32_t fillerSize) {
  for (auto part : {head, fields}) {
    for (const DeclaredField& f : part) fNames.emplace_back(f.name);
  }
  fSlots.assign(fNames.size(), nullptr);
  SetFillerSize(fillerSize);
}

int TDeclaredLayoutObject::PublishedFieldSlot(const String& name) const {
  for (size_t i = 0; i < fNames.size(); ++i) {
    if (CompareTextIcelandic(fNames[i], name) == 0) return static_cast<int>(i);
  }
  return -1;
}

TvqField* TDeclaredLayoutObject::Member(const String& name) const {
  const int slot = PublishedFieldSlot(name);
  return slot < 0 ? nullptr : fSlots[slot];
}

TableDefObject::TableDefObject()
    : TDeclaredLayoutObject(kDictionaryHead, kTableDefFields, kTableDefFiller) {}
FieldDefObject::FieldDefObject()
    : TDeclaredLayoutObject(kDictionaryHead, kFieldDefFields, kFieldDefFiller) {}
FieldSetObject::FieldSetObject()
    : TDeclaredLayoutObject(kDictionaryHead, kFieldSetFields, kFieldSetFiller) {}

TDeclaredLayoutTable::TDeclaredLayoutTable(const Layout& layout)
    : fFields(layout.head.begin(), layout.head.end()),
      fLayoutDisplayName(layout.displayName),
      fFillerSize(layout.fillerSize),
      fLabelsAreNames(layout.labelsAreNames) {
  fFields.insert(fFields.end(), layout.fields.begin(), layout.fields.end());
  SetDatapath(layout.datapath);
  SetCountryDependent(false);
  SetTableID(layout.tableId);
  SetTableName(IdTableConsToFileName(layout.tableId, u".DAT"));
  SetTableDefFileName(u"#");
  SetBoolProp(tbpUseBaseCalcFields, false);
  if (layout.calcFieldsOff) SetBoolProp(tbpDoNotCalcFields, true);
}

void TDeclaredLayoutTable::DoSetDisplayLabels(TTableTabFiler& filer) {
  SetDisplayName(fLayoutDisplayName);
  int32_t offset = 0;
  for (const DeclaredField& f : fFields) {
    const String name = f.name;
    filer.Add(fLabelsAreNames ? name : String(), 0, true, name, f.size,
              FieldTypeCodeToDataType(f.typeCode), f.typeCode, offset, 0,
              name == u"FixedFiller", true, 0, 0, false);
    offset += f.size;
  }
}

void TDeclaredLayoutTable::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = &static_cast<TDeclaredLayoutObject&>(LinkObjToFields(NewRecordObject()));
  vqFieldList().SetFillerSize(fFillerSize);
}

TTableTableDef::TTableTableDef()
    : TDeclaredLayoutTable({IDTABLETABLEDEF, u"SYSTEM", u"Töflur vq", true, kTableDefFiller, true,
                            kDictionaryHead, kTableDefFields}) {}

std::unique_ptr<TDeclaredLayoutObject> TTableTableDef::NewRecordObject() const {
  return std::make_unique<TableDefObject>();
}

TTableFieldDef::TTableFieldDef()
    : TDeclaredLayoutTable({IDTABLEFIELDDEF, u"SYSTEM", u"Svæði í töflu", true, kFieldDefFiller,
                            true, kDictionaryHead, kFieldDefFields}) {}

std::unique_ptr<TDeclaredLayoutObject> TTableFieldDef::NewRecordObject() const {
  return std::make_unique<FieldDefObject>();
}

void TTableFieldDef::DoCreateFields() {
  TDeclaredLayoutTable::DoCreateFields();
  SetOption(*this, u"TableId", foTableIdToName);
  SetOption(*this, u"TypeOfField", foPerFieldType);
}

void TTableFieldDef::DoCreateCalcFields() {
  TDeclaredLayoutTable::DoCreateCalcFields();
  AddLookupField(u"TableFilename", ftString, 41);
}

void TTableFieldDef::DoOnCalcFields() {
  TDeclaredLayoutTable::DoOnCalcFields();
  TvqField* tableId = vqFindField(u"TableId");
  TvqField* fileName = vqFieldByName(u"TableFilename", true);
  if (tableId && fileName) {
    fileName->SetAsString(IdTableConsToFileName(tableId->GetAsInteger(), u".DAT"));
  }
}

TTableFieldSet::TTableFieldSet()
    : TDeclaredLayoutTable({IDTABLEFIELDSET, u"SYSTEM", u"Stillingar á svæðum", true,
                            kFieldSetFiller, false, kDictionaryHead, kFieldSetFields}) {}

std::unique_ptr<TDeclaredLayoutObject> TTableFieldSet::NewRecordObject() const {
  return std::make_unique<FieldSetObject>();
}

void TTableFieldSet::DoCreateFields() {
  TDeclaredLayoutTable::DoCreateFields();
  SetOption(*this, u"TableId", foTableIdToName);
  if (TvqField* f = vqFindField(u"Company")) f->Viewid = kViewCompanies;
  if (TvqField* f = vqFindField(u"User")) f->Viewid = kViewUsers;
}

void TTableFieldSet::DoOnNewRecord() {
  TDeclaredLayoutTable::DoOnNewRecord();
  if (TvqDatabase* db = Database()) {
    vqFieldByName(u"Company")->SetAsString(db->Company());
    vqFieldByName(u"User")->SetAsString(db->UserId);
  }
}

void TTableFieldSet::Validate(StringList* warningMessage) {
  TDeclaredLayoutTable::Validate(warningMessage);
  String messages;
  TvqField* fieldName = vqFieldByName(u"FieldName");
  if (fieldName->GetAsString().empty()) {
    ThrowOrAddValidateMessage(u"Fylla þarf út Fieldname", fieldName, messages);
  }
  ThrowValidateMessageIfNeeded(messages, fieldName);
}

void RegisterDictionaryTableClasses() {
  RegisterTableClass({u"_TTableTableDef", IDTABLETABLEDEF,
                      [] { return static_cast<TvqTable*>(new TTableTableDef()); }});
  RegisterTableClass({u"_TTableFieldDef", IDTABLEFIELDDEF,
                      [] { return static_cast<TvqTable*>(new TTableFieldDef()); }});
  RegisterTableClass({u"_TTableFieldSet", IDTABLEFIELDSET,
                      [] { return static_cast<TvqTable*>(new TTableFieldSet()); }});
}

}  // namespace brennic
