// The installation's web-service and e-document tables, and the system sheets and texts. They
// carry no rules of their own: each fixes its file, area and id and binds its record definition
// (the message head and lines take everything from their bases).
#pragma once

#include "records/base_tables/message_head_base_table.h"
#include "records/base_tables/system_base_tables.h"

namespace brennic {

class SYSheetsObject;
class SystemTextObject;
class UBLConstantObject;
class UBLHeadObject;
class UBLTransactionObject;

class TTableWSSOAPMessageHead : public TBaseTableWSSOAPMessageHead {
 protected:
  String ClassName() const override { return u"_TTableWSSOAPMessageHead"; }
};

class TTableWSSOAPMessageLine : public TBaseTableWSSOAPMessageLine {
 protected:
  String ClassName() const override { return u"_TTableWSSOAPMessageLine"; }
};

// The constants that map UBL documents to the suite's values.
class TTableUBLConstant : public TvqTable {
 public:
  TTableUBLConstant();
  UBLConstantObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUBLConstant"; }

 private:
  UBLConstantObject* fObj = nullptr;
};

// The UBL document heads; XMLFileName looks up in view 1039.
class TTableUBLHeads : public TvqTable {
 public:
  TTableUBLHeads();
  UBLHeadObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUBLHeads"; }

 private:
  UBLHeadObject* fObj = nullptr;
};

// The company's ledger of UBL documents exchanged with outside providers.
class TTableUBLTransaction : public TvqTable {
 public:
  TTableUBLTransaction();
  UBLTransactionObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUBLTransaction"; }

 private:
  UBLTransactionObject* fObj = nullptr;
};

// Stored forms and files by year; the memo holds binary content, so it is read as a blob.
class TTableSystemSheets : public TvqTable {
 public:
  TTableSystemSheets();
  SYSheetsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSystemSheets"; }

 private:
  SYSheetsObject* fObj = nullptr;
};

// The translated captions and hints of the user interface; read in bulk, so nothing is
// calculated.
class TTableSystemText : public TvqTable {
 public:
  TTableSystemText();
  SystemTextObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSystemText"; }

 private:
  SystemTextObject* fObj = nullptr;
};

}  // namespace brennic
