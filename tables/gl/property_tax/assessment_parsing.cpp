// The five files of an assessment parsed into the controller's raw lists.
#include "tables/gl/property_tax/csv_rows.h"
#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {
namespace {

// Both texts must match exactly; a row with only one of them counts as an ordinary row.
bool IsTotalsRow(const String& assetNumber, const String& ownerNumber) {
  return assetNumber == u"Summa" && ownerNumber == u"Fjoldi";
}

void ParseChargeTypes(const TCsvStringList& list, std::vector<TgjoldtegItem>& items) {
  // The third column's header name is not checked.
  TCsvRows rows(list, u"_gjoldteg", {u"gjoldteg_gtcode", u"gjoldteg_texti", u"gjoldteg_bcode"},
                2);
  while (rows.Next()) items.push_back({rows.Text(0), rows.Text(1), rows.Text(2)});
}

// Totals rows go to a list of their own, so that RunCrossChecks can compare them with the sum of
// the detail rows instead of counting the amounts twice.
void ParseCharges(const TCsvStringList& list, std::vector<TgItem>& items,
                  std::vector<TgItem>& totals) {
  TCsvRows rows(list, u"_g",
                {u"g_bcode", u"g_fnr", u"g_enr", u"g_kt", u"g_tgcode", u"g_ihg", u"g_afs",
                 u"g_teg", u"G_tas"},
                9);
  while (rows.Next()) {
    // The braces fill TgItem's members in the order they are declared, so the columns and the
    // struct must keep the same order. The item is built first because the totals test needs its
    // asset and owner.
    TgItem item{rows.Text(0),   rows.Text(1),   rows.Text(2), rows.NationId(3), rows.Text(4),
                rows.Amount(5), rows.Amount(6), rows.Text(7), rows.Text(8)};
    (IsTotalsRow(item.g_fnr, item.g_enr) ? totals : items).push_back(std::move(item));
  }
}

void ParseAssets(const TCsvStringList& list, std::vector<TfItem>& items) {
  TCsvRows rows(list, u"_f",
                {u"f_bcode", u"f_fnr", u"f_heiti", u"f_gh", u"f_hnr", u"f_heinum", u"f_alteg",
                 u"f_epilog", u"f_skfl"},
                9);
  while (rows.Next()) {
    items.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                     rows.Text(5), rows.Text(6), rows.Text(7), rows.Text(8)});
  }
}

// The numbers passed to rows are positions in the header list above them, counted from 0, so a
// column added or moved there shifts the reads below.
void ParsePayerChanges(const TCsvStringList& list, std::vector<TgbrItem>& items) {
  TCsvRows rows(list, u"_gbr",
                {u"gbr_bcode", u"gbr_fnr", u"gbr_enr", u"gbr_kt", u"gbr_skt", u"gbr_inout",
                 u"gbr_eignahlf", u"gbr_kdagur", u"gbr_fdagur"},
                9);
  while (rows.Next()) {
    TgbrItem item;
    item.gbr_bcode = rows.Text(0);
    item.gbr_fnr = rows.Text(1);
    item.gbr_enr = rows.Text(2);
    item.gbr_kt = rows.NationId(3);
    item.gbr_skt = rows.Amount(4);
    item.gbr_inout = rows.Integer(5);
    item.gbr_eignahlf = rows.Amount(6);
    item.gbr_kdagur = rows.Date(7);
    item.gbr_fdagur = rows.Date(8);
    items.push_back(std::move(item));
  }
}

void ParseDueDates(const TCsvStringList& list, std::vector<TdItem>& items,
                   std::vector<TdItem>& totals) {
  TCsvRows rows(list, u"_d",
                {u"d_bcode", u"d_fnr", u"d_enr", u"d_kt", u"d_totgjold", u"d_gregla",
                 u"d_fjgjd", u"d_nrgj", u"d_gd", u"d_ed", u"d_gr"},
                11);
  while (rows.Next()) {
    // As in ParseCharges, the order of the values must follow the members of TdItem; d_gr, the
    // last of the 11 columns, is position 10.
    TdItem item{rows.Text(0),    rows.Text(1),    rows.Text(2), rows.NationId(3),
                rows.Amount(4),  rows.Text(5),    rows.Integer(6), rows.Integer(7),
                rows.Date(8),    rows.Date(9),    rows.Amount(10)};
    (IsTotalsRow(item.d_fnr, item.d_enr) ? totals : items).push_back(std::move(item));
  }
}

}  // namespace

// The lists are made empty but present, since the parsers and RunCrossChecks dereference them
// directly. An empty dList therefore passes the presence test in MakeAllocListFromRawData.
void TFastegjController::ClearRawLists() {
  gjoldtegList.emplace();
  gList.emplace();
  gList_Summur.emplace();
  fList.emplace();
  gbrList.emplace();
  dList.emplace();
  dList_Summur.emplace();
}

// These are removed altogether, so that CheckAllocListSavable refuses a save until a new list is
// made.
void TFastegjController::ClearDerivedLists() {
  BookingSumList.reset();
  CustList.reset();
  AllocList.reset();
  DueDatesSumList.reset();
}

// The five parameters have the same type, so swapped arguments would compile; keep callers in this
// order. The parsers append, so the raw lists must be cleared beforehand.
void TFastegjController::ParseAll(const TCsvStringList& gjoldteg, const TCsvStringList& gbr,
                                  const TCsvStringList& d, const TCsvStringList& f,
                                  const TCsvStringList& g) {
  ParseChargeTypes(gjoldteg, *gjoldtegList);
  ParseCharges(g, *gList, *gList_Summur);
  ParseAssets(f, *fList);
  ParsePayerChanges(gbr, *gbrList);
  ParseDueDates(d, *dList, *dList_Summur);
}

// No make or save may work on half a file: a parse error leaves the raw lists empty.
void TFastegjController::ProcessAll5CsvStringLists(const TCsvStringList& gjoldteg,
                                                   const TCsvStringList& gbr,
                                                   const TCsvStringList& d,
                                                   const TCsvStringList& f,
                                                   const TCsvStringList& g) {
  ClearRawLists();
  try {
    ParseAll(gjoldteg, gbr, d, f, g);
  } catch (...) {
    // A failure in a later file would otherwise leave the rows of the earlier ones behind. Lists
    // derived from former data go too, and the error travels on to the caller.
    ClearRawLists();
    ClearDerivedLists();
    throw;
  }
  // Runs outside the try, once all five files are parsed, so the raw lists are not cleared by what
  // happens from here on.
  DefragGbrList();
  RunCrossChecks();
}

}  // namespace brennic
