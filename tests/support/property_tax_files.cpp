/*
 * Builds the five semicolon-separated files in memory, each with a header row first, all tied
 * together by the number n in their bcode columns.
 */
#include "support/property_tax_files.h"

namespace brennic::test_support {

PropertyTaxFiles SmallAssessment(const String& n) {
  PropertyTaxFiles files;
  files.gjoldteg.Lines = {u"gjoldteg_gtcode;gjoldteg_texti;gjoldteg_bcode",
                          u"11010010;Fasteignaskattur;" + n};
  // Charges plus discounts give each payer's total: 30000 - 1000 = 29000 and 20000 + 0 = 20000, so
  // the totals row's 50000 - 1000 must match the 49000 that closes file d.
  files.g.Lines = {u"g_bcode;g_fnr;g_enr;g_kt;g_tgcode;g_ihg;g_afs;g_teg;G_tas",
                   n + u";F100;01;101010109;11010010;30000;-1000;A;B",
                   n + u";F200;01;2002002009;11010010;20000;0;A;B",
                   n + u";Summa;Fjoldi;;;50000;-1000;;"};
  files.f.Lines = {u"f_bcode;f_fnr;f_heiti;f_gh;f_hnr;f_heinum;f_alteg;f_epilog;f_skfl",
                   n + u";F100;Hús á Ægisgötu;;;;;;", n + u";F200;Skúr;;;;;;"};
  files.gbr.Lines = {
      u"gbr_bcode;gbr_fnr;gbr_enr;gbr_kt;gbr_skt;gbr_inout;gbr_eignahlf;gbr_kdagur;gbr_fdagur",
      n + u";F100;01;101010109;100;0;100;01.02.2020;",
      n + u";F200;01;2002002009;100;0;100;;15.03.2021"};
  // The payer's total repeats on each instalment row; only the last column adds up: 14500 + 14500
  // + 20000 = 49000.
  files.d.Lines = {u"d_bcode;d_fnr;d_enr;d_kt;d_totgjold;d_gregla;d_fjgjd;d_nrgj;d_gd;d_ed;d_gr",
                   n + u";F100;01;101010109;29000;R1;2;1;01.03.2024;31.03.2024;14500",
                   n + u";F100;01;101010109;29000;R1;2;2;01.04.2024;30.04.2024;14500",
                   n + u";F200;01;2002002009;20000;R1;1;1;01.03.2024;31.03.2024;20000",
                   n + u";Summa;Fjoldi;;;;0;0;;;49000"};
  return files;
}

}  // namespace brennic::test_support
