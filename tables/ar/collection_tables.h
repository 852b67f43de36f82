// The collection letters of a customer's open items: heads (ARCOLLEC.DAT) with their lines
// (ARCOLLIN), each line naming the customer transaction it is about, and their posted copies
// (ARPCOLLE, ARPCOLLI) with the same layouts. Deleting a head takes its lines with it in one
// transaction.
#pragma once

#include <cstdint>
#include <memory>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class ARCollectionLineObject;
class ARCollectionObject;
class ARTransObject;
class TCRMPerson;
class TTableARTransLookup;

class TTableARCollection : public BaseHeadTable {
 public:
  TTableARCollection();
  ~TTableARCollection() override;
  // The bound record definition; null until the first open builds the fields.
  ARCollectionObject* Obj() const { return fObj; }
  // The head's customer in the CRM person's unprefixed fields.
  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  const TableClassInfo* DetailTableClass() const override;
  // Makes the current head ready to be inserted as a new head whose lines follow.
  void ClearHeadForInsertLines();

 protected:
  TTableARCollection(int32_t tableId, const String& definitionName);
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARCollection"; }

 private:
  ARCollectionObject* fObj = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
};

class TTableARPostedCollection : public TTableARCollection {
 public:
  TTableARPostedCollection();

 protected:
  String ClassName() const override { return u"_TTableARPostedCollection"; }
};

class TTableARCollectionLine : public BaseLineTable {
 public:
  TTableARCollectionLine();
  ~TTableARCollectionLine() override;
  ARCollectionLineObject* Obj() const { return fObj; }
  // Every value of fromObj, then the head's RecordId and Customer.
  void AssignObjValues(const ARCollectionLineObject& fromObj, const ARCollectionObject& headObj);
  // The customer transaction the line names, from the database's shared transaction view. A
  // record id that is not found gives an empty object (RecordId 0), never another row. Raises
  // when the line table is not open.
  ARTransObject* ARTransObj();

 protected:
  TTableARCollectionLine(int32_t tableId, const String& definitionName);
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableARCollectionLine"; }

 private:
  ARCollectionLineObject* fObj = nullptr;
  // Shared through the database's lookup manager, not owned.
  TTableARTransLookup* fTransactions = nullptr;
  std::unique_ptr<ARTransObject> fNoTransaction;
};

class TTableARPostedCollectionLine : public TTableARCollectionLine {
 public:
  TTableARPostedCollectionLine();

 protected:
  String ClassName() const override { return u"_TTableARPostedCollectionLine"; }
};

}  // namespace brennic
