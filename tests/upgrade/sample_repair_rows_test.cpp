// What the repairs that run before the steps, and the copy of the update report files, make of
// the sample's rows: the rows of the year 2025, the packaging references, the course links and
// the report links that replace FORN's own. FORN's periods end with 2022 and have no 2024, so
// neither the repair (2025 after 2024) nor step 389 (2018 after 2017 or none) adds a period.
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// One course link of the installation batch, on the hosts the sample's ini file names.
Fields CourseLink(const char16_t* order, const char16_t* caption, const char16_t* url) {
  return {{u"SystemId", u"0"},
          {u"CountryCode", u"IS"},
          {u"Distributor", u"006"},
          {u"DisplayOrder", order},
          {u"MenuDescription", caption},
          {u"HintText", u""},
          {u"URL", url}};
}

Fields Packaging(const char16_t* type, const char16_t* code, const char16_t* description,
                 const char16_t* amount, const char16_t* mea, const char16_t* tax) {
  return {{u"PackType", type},    {u"Code", code},   {u"Description", description},
          {u"TaxAmount", amount}, {u"MEACode", mea}, {u"TaxCode", tax}};
}

const bool kRepairs = RegisterExpectedChanges({
    {.table = u"WEBSITES",
     .added = {CourseLink(u"0", u"Grunnnámskeið",
                          u"https://courses1.sample.invalid/p/grunnnamskeid"),
               CourseLink(u"1", u"Fjárhagsbókhald",
                          u"https://courses1.sample.invalid/p/fjarhagsbokhald"),
               CourseLink(u"2", u"Gjaldmiðlar", u"https://courses1.sample.invalid/p/gjaldmidlar"),
               CourseLink(u"3", u"Launabókhald", u"https://courses1.sample.invalid/p/launabokhald"),
               CourseLink(u"4", u"Verkbókhald", u"https://courses1.sample.invalid/p/verkbokhald"),
               CourseLink(u"5", u"Skuldunautar", u"https://courses2.sample.invalid/p/skuldunautar"),
               CourseLink(u"6", u"Birgðakerfi", u"https://courses2.sample.invalid/p/birgdakerfi")}},
    // The sample's own (1, "AL") row stays as it is; the other thirteen are seeded.
    {.table = u"CUPACREF",
     .added = {Packaging(u"0", u"AL", u"Ál - sölu umb.", u"25", u"S01", u"1"),
               Packaging(u"0", u"GL", u"Gler - sölu umb.", u"25", u"S02", u"2"),
               Packaging(u"0", u"PA", u"Pappír - sölu umb.", u"42", u"S03", u"3"),
               Packaging(u"0", u"PL", u"Plast - sölu umb.", u"82", u"S04", u"4"),
               Packaging(u"0", u"ST", u"Stál - sölu umb.", u"25", u"S05", u"5"),
               Packaging(u"0", u"VI", u"Viður - sölu umb.", u"10", u"S06", u"6"),
               Packaging(u"1", u"GL", u"Gler - flutn.umb", u"25", u"F02", u"0"),
               Packaging(u"1", u"PA", u"Pappír - flutn.umb", u"42", u"F03", u"0"),
               Packaging(u"1", u"PL", u"Plast - flutn.umb", u"82", u"F04", u"0"),
               Packaging(u"1", u"ST", u"Stál - flutn.umb", u"25", u"F05", u"0"),
               Packaging(u"1", u"VI", u"Viður - flutn.umb", u"10", u"F06", u"0"),
               Packaging(u"1", u"VB", u"Viðarbretti - flutn.umb", u"10", u"F08", u"0"),
               Packaging(u"0", u"EN", u"Engar umbúðir", u"0", u"", u"0")}},
    // The 2024 row has no brackets for grants, so 2025 gets none either.
    {.table = u"STADGR",
     .added = {{{u"Ar", u"2025"},
                {u"Skattprosenta", u"0"},
                {u"SkattprosentaBarna", u"6"},
                {u"Personuafslattur0106", u"68691"},
                {u"Personuafslattur0712", u"68691"},
                {u"Sjomannaafslattur0106", u"0"},
                {u"Sjomannaafslattur0712", u"0"},
                {u"FritekjumarkBarna", u"180000"},
                {u"Nytingarhlutfall", u"100"},
                {u"HamarksLifeyrissjodsAfslattur", u"8"},
                {u"VidmidunarmorkHatekjuskatts", u"0"},
                {u"SkattprosentaHatekjuskatts", u"0"},
                {u"SkattprosentaThrep1", u"31.49"},
                {u"SkattprosentaThrep2", u"37.99"},
                {u"SkattprosentaThrep3", u"46.29"},
                {u"TekjumorkThrep1", u"0"},
                {u"TekjumorkThrep2", u"472005"},
                {u"TekjumorkThrep3", u"1325127"},
                {u"SkattThrepFyrirStyrki", u"0"}}}},
    // FORN has no payroll years: the repair inserts 2025 before step 389 looks, so 389 finds
    // 2025 last and inserts no 2018.
    {.table = u"PRYEAR",
     .added = {{{u"Year", u"2025"},
                {u"Tryggingagjaldsprosenta", u"6.35"},
                {u"TryggingagjaldsprFra1Juli2009", u"6.35"},
                {u"FinancialSectorTaxPercentage", u"5.5"}}}},
    // FORN's own (empty) report links are replaced by the update folder's files.
    {.table = u"IDRLINKS",
     .added = {{{u"PeriodId", u"2023"}, {u"RSKNumber", u"4.01"}},
               {{u"PeriodId", u"2024"}, {u"RSKNumber", u"4.01"}}},
     .steps = {486}},
    {.table = u"IDALINKS",
     .added = {{{u"PeriodId", u"2023"}, {u"RSKNumber", u"4.01"}},
               {{u"PeriodId", u"2024"}, {u"RSKNumber", u"4.01"}}},
     .steps = {486}},
});

}  // namespace
}  // namespace brennic::test
