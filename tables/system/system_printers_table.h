// The printer chosen for each kind of document on each workstation (SYSPRINT in SYSTEM), filed
// under the document kind's key, the workstation's name and the current company. When a printer
// ini file ("vqPrinters.Ini") lies beside the program, the choices live there instead: one
// section per key, one line per workstation (its name in upper case).
#pragma once

#include "db/table/table.h"
#include "foundation/printer_assignment.h"

namespace brennic {

class SystemPrintersObject;

class TTableSystemPrinters : public TvqTable {
 public:
  TTableSystemPrinters();
  SystemPrintersObject* Obj() const { return fObj; }

  // The choice for the document kind (and form number, for forms): this company's row, else
  // the workstation's row without a company, else the default of one copy. Always true.
  bool LoadPrinter(TFixedPrinterType theFixedPrinterType, int32_t formId,
                   TPrinterSelectionRec& printerSelectionRec);
  // Stores the choice. An existing row keeps everything but the printer fields; a new row starts
  // from zeros. In ini mode a kind without a key writes nothing and answers false.
  bool SavePrinter(TFixedPrinterType theFixedPrinterType, int32_t formId,
                   const TPrinterSelectionRec& printerSelectionRec);
  // Writes the row image's fields into the row of theKey on this workstation and company
  // (made when missing). Never raises: an error is shown, the edit or insert cancelled and the
  // answer false.
  bool SaveVqSystemPrinter(const String& theKey, ConstSystemPrintersRecBytes r);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSystemPrinters"; }

 private:
  // Positions on the row of (key, workstation, company) whatever its user and form.
  bool FindOwnRow(const String& key, const String& company);
  String CurrentCompanyId();
  void CopyCurrentRow(SystemPrintersRecBytes image) const;

  SystemPrintersObject* fObj = nullptr;
};

}  // namespace brennic
