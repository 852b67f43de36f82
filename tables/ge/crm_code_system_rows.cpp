// The system rows of the CRM code tables, in the order each table inserts them.
#include "tables/ge/crm_code_rows.h"

namespace brennic {
namespace {

constexpr TCrmCodeSystemRow kActivityTypes[] = {
    {u"0001", u"(Engin)", 3017089, false},     {u"0002", u"Bréf", 3017090, false},
    {u"0003", u"Fundur", 3017091, false},      {u"0004", u"Kynning", 3017092, false},
    {u"0005", u"Námskeið", 3017093, false},    {u"0006", u"Sala", 3017094, false},
    {u"0007", u"Samningur", 3017095, false},   {u"0008", u"Símtal", 3017096, false},
    {u"0009", u"Tölvupóstur", 3017097, false}, {u"0010", u"Þjónusta", 3017098, false},
};

constexpr TCrmCodeSystemRow kActivityStatuses[] = {
    {u"0001", u"Ekki hafið", 3017099, false},
    {u"0002", u"Í vinnslu", 3017100, false},
    {u"0003", u"Í bið", 3017101, false},
    {u"0004", u"Lokið", 3017102, true},
};

constexpr TCrmCodeSystemRow kCommunicationTypes[] = {
    {u"0001", u"(Engin)", 3044205, false},
    {u"0002", u"Innhringing", 3044206, false},
    {u"0003", u"Úthringing", 3044207, false},
    {u"0004", u"Skilaboð", 3044208, false},
};

constexpr TCrmCodeSystemRow kCommunicationProps[] = {
    {u"0001", u"(Engin)", 3044210, false},  {u"0002", u"Hætti", 3044211, false},
    {u"0003", u"Björgun", 3044212, false},  {u"0004", u"Hækkun", 3044213, false},
    {u"0005", u"Lækkun", 3044214, false},   {u"0006", u"Kvörtun", 3044215, false},
    {u"0007", u"Endurskráning", 3044216, false},
};

constexpr TCrmCodeSystemRow kCommunicationResults[] = {
    {u"0001", u"(Engin)", 3044218, false},
    {u"0002", u"Já", 3044219, false},
    {u"0003", u"Nei", 3044220, false},
    {u"0004", u"Fullreynt", 3044221, false},
    {u"0005", u"Endurvirkjun", 3044222, false},
    {u"0006", u"Tilkynnti uppsögn", 3044223, false},
    {u"0007", u"Lokað fyrir", 3044224, true},
    {u"0008", u"Breyttar upplýsingar", 3044225, false},
};

constexpr TCrmCodeSystemRow kCommunicationStatuses[] = {
    {u"0001", u"1st ask", 3044227, false}, {u"0002", u"2st ask", 3044228, false},
    {u"0003", u"3st ask", 3044229, false}, {u"0004", u"4st ask", 3044230, false},
    {u"0005", u"5st ask", 3044231, false},
};

constexpr TCrmCodeSystemRow kCommunicationReasons[] = {
    {u"0001", u"(Engin)", 3045563, false},
    {u"0002", u"Fjárhagur", 3045564, false},
    {u"0003", u"Fjárhagur-vill koma aftur", 3045565, false},
    {u"0004", u"Flutt erlendis", 3045566, false},
    {u"0005", u"Ósátt", 3045567, false},
    {u"0006", u"Vill ekki gefa upp", 3045568, false},
    {u"0007", u"Vill styrkja annað málefni", 3045569, false},
    {u"0008", u"Aldur/veikindi", 3045570, false},
    {u"0009", u"Látin", 3045571, false},
    {u"0010", u"Annað", 3045572, false},
};

}  // namespace

std::span<const TCrmCodeSystemRow> CrmCodeSystemRows(TCrmCodeKind kind) {
  switch (kind) {
    case TCrmCodeKind::kActivityType:
      return kActivityTypes;
    case TCrmCodeKind::kActivityStatus:
      return kActivityStatuses;
    case TCrmCodeKind::kCommunicationType:
      return kCommunicationTypes;
    case TCrmCodeKind::kCommunicationProp:
      return kCommunicationProps;
    case TCrmCodeKind::kCommunicationResult:
      return kCommunicationResults;
    case TCrmCodeKind::kCommunicationStatus:
      return kCommunicationStatuses;
    case TCrmCodeKind::kCommunicationReason:
      return kCommunicationReasons;
  }
  return {};
}

}  // namespace brennic
