// TvqFieldList: an ordered list of fields with a lookup by name (ASCII letters upper-cased; a
// later field of a name replaces an earlier one in lookups), optionally tracking the active data
// fields in FieldNo order and the bytes they cover. TvqIndexList: a table's indexes, each a
// field list in segment order with its duplicates, modifiable and auto-increment flags.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ascii_case_blind.h"
#include "platform/text.h"

namespace brennic {

class FieldTable;
class TvqField;
class DataSetCore;

class TvqFieldList {
 public:
  explicit TvqFieldList(FieldTable* owner = nullptr);
  virtual ~TvqFieldList();
  TvqFieldList(const TvqFieldList&) = delete;
  TvqFieldList& operator=(const TvqFieldList&) = delete;

  // The list takes the field unless IsObjLink is set; returns its position.
  int Add(TvqField* field);
  // Frees the field at index (unless IsObjLink) and removes it.
  void Delete(int index);
  // Unless IsObjLink, forgets the linked table and frees every field; then empties the list.
  void Clear();
  // Every field's value cleared; the fields stay.
  void ClearFields();
  TvqField* FindField(std::u16string_view name) const;
  using NameMap = std::unordered_map<String, TvqField*, AsciiCaseBlindHash, AsciiCaseBlindEqual>;
  // The entry of the name with the name as the list keeps it; nullptr when there is none. Valid
  // until the list changes.
  const NameMap::value_type* FindEntry(std::u16string_view name) const;
  // Error 10030 "Field not found %s" when absent and raiseError is set.
  TvqField* FieldByName(std::u16string_view name, bool raiseError) const;

  int Count() const { return static_cast<int>(fFields.size()); }
  // 0..Count()-1; any other index fails with error 10007.
  TvqField* Fields(int index) const;
  int ActiveCount() const { return static_cast<int>(fActiveFields.size()); }
  TvqField* ActiveFields(int index) const;
  bool AllFieldsActive() const { return ActiveCount() == Count(); }
  int32_t ActiveFieldsDataSize() const { return fActiveFieldsDataSize; }
  int32_t FillerSize() const { return fFillerSize; }

  FieldTable* Table() const { return fTable; }
  FieldTable* LinkedTable() const { return fLinkedTable; }
  void SetLinkedTable(FieldTable* table) { fLinkedTable = table; }
  bool IsObjLink() const { return fIsObjLink; }
  void SetIsObjLink(bool value) { fIsObjLink = value; }
  DataSetCore* Dataset() const { return fDataset; }
  void SetDataset(DataSetCore* dataSet) { fDataset = dataSet; }
  // Set only on a table's internal field list, before fields are added.
  void SetUseActiveFieldList(bool value) { fUseActiveFieldList = value; }
  // The record-definition object's filler; the table's list takes that of its bound object.
  void SetFillerSize(int32_t size) { fFillerSize = size; }

 private:
  void JoinActive(TvqField* field);
  bool LeaveActive(TvqField* field);
  void ActivationChanged(TvqField& field);
  [[noreturn]] void RaiseOutOfRange(int index, int count, const char16_t* prefix) const;

  FieldTable* fTable;
  FieldTable* fLinkedTable = nullptr;
  DataSetCore* fDataset = nullptr;
  std::vector<TvqField*> fFields;
  std::vector<TvqField*> fActiveFields;
  NameMap fNames;
  int32_t fActiveFieldsDataSize = 0;
  int32_t fFillerSize = 0;
  bool fIsObjLink = false;
  bool fUseActiveFieldList = false;
};

class TvqIndexList {
 public:
  explicit TvqIndexList(FieldTable* owner = nullptr) : fTable(owner) {}
  ~TvqIndexList() { Clear(); }
  TvqIndexList(const TvqIndexList&) = delete;
  TvqIndexList& operator=(const TvqIndexList&) = delete;

  void AddIndex();
  // The index's flags become exactly the three given.
  void Add(int index, TvqField* field, bool isDup, bool isMod, bool isAuto);
  // The fields stay alive (they belong to the table).
  void Clear();
  int Count() const { return static_cast<int>(fIndexes.size()); }
  // Indexes outside 0..Count()-1 throw EListError.
  TvqFieldList& Index(int index) const;
  bool IsDuplicate(int index) const { return Flags(index) & 1; }
  bool IsModifiable(int index) const { return Flags(index) & 2; }
  bool IsAutoInc(int index) const { return Flags(index) & 4; }

 private:
  int32_t Flags(int index) const;

  FieldTable* fTable;
  std::vector<std::unique_ptr<TvqFieldList>> fIndexes;
  std::vector<int32_t> fFlags;
};

}  // namespace brennic
