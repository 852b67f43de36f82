// Helpers that show the item (or item group) a row of another table refers to beside the row's
// own fields. The host table owns a helper and calls it from its own hooks, in this order:
// DoCreateCalcFields (adds one calculated field per item field, named with "__IN", or per group
// field, named with "__IG"), DoCreateFields (binds them to the helper's record object; a host
// field with the suffix whose name the record definition lacks stops the host's open), Active,
// and DoOnLookupfields from the host's look-ups. Nothing is filled while the helper is inactive.
#pragma once

#include <memory>

#include "platform/text.h"

namespace brennic {

class InGroupObject;
class InItemObject;
class TFieldsBaseObject;
class TTableINItemsLookup;
class TTableInGroup;
class TvqTable;

// What both helpers share: the host, the record object over the host's helper fields and the
// active flag.
class TRecordLookupHelper {
 public:
  TRecordLookupHelper(const TRecordLookupHelper&) = delete;
  TRecordLookupHelper& operator=(const TRecordLookupHelper&) = delete;
  virtual ~TRecordLookupHelper();

  // Makes the record object and binds to it every calculated host field with the suffix.
  void DoCreateFields();
  bool Active() const { return fActive; }
  // Also the Active state of every bound field, so inactive ones are neither computed nor read.
  void SetActive(bool value);
  // Shows or hides every bound field (from DoCreateFields on).
  void SetVisible(bool value);

 protected:
  TRecordLookupHelper(TvqTable& host, const char16_t* suffix);
  virtual std::unique_ptr<TFieldsBaseObject> NewObject() const = 0;
  // Adds the host field of each field of source that the record object publishes.
  void AddHostFields(const TvqTable& source, const String& captionPrefix, bool withDisplay);
  // The bound fields take the values of source's fields of the same names.
  void CopyFrom(const TvqTable& source);
  void ClearBoundFields();
  // The helper's read-only table of the class on the host's database, opened (and re-bound when
  // the host moved to another database).
  template <class T>
  T& LookupTable(T*& table);
  TFieldsBaseObject* Object() const { return fObject.get(); }
  TvqTable& Host() const { return fHost; }

 private:
  TvqTable& fHost;
  const char16_t* fSuffix;
  std::unique_ptr<TFieldsBaseObject> fObject;
  bool fActive = false;
};

class TItemsLookupClass : public TRecordLookupHelper {
 public:
  explicit TItemsLookupClass(TvqTable& host);
  // Frees the look-up tables unless the host's database is going and frees them itself.
  ~TItemsLookupClass() override;
  // Captions are the prefix, "/" and the item field's caption (the caption alone without one).
  void DoCreateCalcFields(const String& captionPrefix);
  // The item with the code; with isGroupItem the group with the code: "Vöruflokkur: <code>" as
  // the item number, the group's description, and every other field empty. A code that matches
  // nothing leaves an item's fields as they were.
  void DoOnLookupfields(const String& linkNumber, bool isGroupItem);
  InItemObject* Item() const;

 protected:
  std::unique_ptr<TFieldsBaseObject> NewObject() const override;

 private:
  TTableINItemsLookup* fItems = nullptr;
  TTableInGroup* fGroups = nullptr;
};

class TItemsGroupLookupClass : public TRecordLookupHelper {
 public:
  explicit TItemsGroupLookupClass(TvqTable& host);
  ~TItemsGroupLookupClass() override;
  void DoCreateCalcFields(const String& captionPrefix);
  // The group with the code; a code that matches none leaves the fields as they were.
  void DoOnLookupfields(const String& groupCode);
  InGroupObject* Group() const;

 protected:
  std::unique_ptr<TFieldsBaseObject> NewObject() const override;

 private:
  TTableInGroup* fGroups = nullptr;
};

}  // namespace brennic
