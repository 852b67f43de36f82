// The customs tariff and export codes with their per-code details, and the import and export
// permits, in the country folder of COMMON. A code table keeps its detail table open on its own
// database and deletes a code with all its details or not at all.
#pragma once

#include "records/base_tables/customs_base_tables.h"

namespace brennic {

// CUSTMISC.DAT: the details of the tariff codes.
class TTableCustMisc : public TTableBaseCustMisc {
 public:
  TTableCustMisc();

 protected:
  String ClassName() const override { return u"_TTableCustMisc"; }
};

// CUEXMISC.DAT: the details of the export codes.
class TTableCustomExportMisc : public TTableBaseCustMisc {
 public:
  TTableCustomExportMisc();

 protected:
  String ClassName() const override { return u"_TTableCustomExportMisc"; }
};

// A code table with its detail table of class Misc.
template <class Misc>
class TCustomsCodeTable : public TTableBaseCustCode {
 public:
  ~TCustomsCodeTable() override;
  // The detail table on this table's database, made on first use.
  Misc* OpenCustMiscTable();
  // Raises when the detail table is not open.
  CustMiscObject* GetCustMiscObj() const;
  bool GetFirstMiscRec(int32_t miscType) override;
  bool GetNextMiscRec() override;

 protected:
  TCustomsCodeTable(int32_t tableId);
  void InternalOpen() override;
  void InternalDelete() override;
  // Deletes every detail of the current code; a failure leaves the rest to the rollback.
  virtual void DeleteDetails() = 0;

 private:
  Misc* fTableCustMisc_ = nullptr;
};

// CUSTCODE.DAT: the tariff codes; their details are deleted by the registered detail class,
// each asked its own can-delete check first.
class TTableCustCode : public TCustomsCodeTable<TTableCustMisc> {
 public:
  TTableCustCode();

 protected:
  String ClassName() const override { return u"_TTableCustCode"; }
  void DeleteDetails() override;
};

// CUEXCODE.DAT: the export codes.
class TTableCustomExportCodes : public TCustomsCodeTable<TTableCustomExportMisc> {
 public:
  TTableCustomExportCodes();

 protected:
  String ClassName() const override { return u"_TTableCustomExportCodes"; }
  void DeleteDetails() override;
};

// LEYFI.DAT: the import permits.
class TTableLeyfi : public TTableBaseLeyfi {
 public:
  TTableLeyfi();

 protected:
  String ClassName() const override { return u"_TTableLeyfi"; }
};

// EXPLEYFI.DAT: the export permits.
class TTableExportLeyfi : public TTableBaseLeyfi {
 public:
  TTableExportLeyfi();

 protected:
  String ClassName() const override { return u"_TTableExportLeyfi"; }
};

}  // namespace brennic
