/*
 * Turns the size of an amount into Icelandic words and optionally adds the hundredths as a
 * fraction and a minus sign. AmountInWords splits and rounds the amount, Digits lays the integer
 * part out in nine fixed places, and AmountWriter walks those places from the first real digit,
 * choosing the word by the digit's position in its group of three. The nine places rest on the
 * limit being checked before Digits is built.
 */
#include "foundation/amount_words.h"

#include <cmath>

#include "platform/numbers.h"

namespace brennic {
namespace {

// Index 0 unused: digits 1 to 9.
const char16_t* const kFeminine[] = {u"",     u"Ein", u"Tvær", u"þrjár", u"Fjórar",
                                     u"Fimm", u"Sex", u"Sjö",  u"átta",  u"Níu"};
const char16_t* const kNeuter[] = {u"",     u"Eitt", u"Tvö", u"þrjú", u"Fjögur",
                                   u"Fimm", u"Sex",  u"Sjö", u"Átta", u"Níu"};
const char16_t* const kTeens[] = {u"Tíu",     u"Ellefu", u"Tólf",    u"Þrettán", u"Fjórtán",
                                  u"Fimmtán", u"Sextán", u"Sautján", u"Átján",   u"Nítján"};
// Index 0 and 1 unused: tens digits 2 to 9.
const char16_t* const kTens[] = {u"",        u"",       u"Tuttugu", u"Þrjátíu", u"Fjörutíu",
                                 u"Fimmtíu", u"Sextíu", u"Sjötíu",  u"Áttatíu", u"Níutíu"};

constexpr double kLimit = 1e9;

// The nine digit places, D(1) the hundred millions to D(9) the units; blanks in front.
class Digits {
 public:
  explicit Digits(int64_t value) {
    const String digits = IntToStr(value);
    fText = String(9 - digits.size(), u' ') + digits;
  }
  bool IsZero(int index) const { return fText[index - 1] == u'0'; }
  int At(int index) const { return fText[index - 1] - u'0'; }

 private:
  String fText;
};

// A place counts from the right (1 units, 4 thousands, 7 millions) and an index from the left, so
// index + place is 10. With an empty joiner 1234 becomes EittþúsundTvöhundruðÞrjátíuogFjórar.
class AmountWriter {
 public:
  AmountWriter(const Digits& d, int places, const String& joiner) : fD(d), fP(places), fJ(joiner) {}

  String Write() {
    for (int index = 10 - fP; index <= 9; ++index) {
      const int place = 10 - index;
      const int r = fD.At(index);
      if (r == 0) {
        WriteZero(place);
      } else if (place % 3 == 0) {
        WriteHundreds(place, r);
      } else if (place % 3 == 1) {
        WriteUnits(place, r);
      } else if (r == 1) {
        ++index;  // the units digit of the group goes with the ten
        WriteTeen(place, fD.At(index));
      } else {
        WriteTens(place, r);
      }
    }
    return fOut;
  }

 private:
  void Word(const char16_t* word) { fOut += fJ + word; }
  void And() { Word(u"og"); }
  // False for the leading digit, so that no text starts with "og".
  bool Inner(int place) const { return place < fP; }

  void WriteZero(int place) {
    // The thousands word is still due when the group merely ends in zero, as in 20000, but not
    // when the whole group is zero, as in 1000000.
    if (place == 4 && (!fD.IsZero(4) || !fD.IsZero(5))) Word(u"þúsund");
    if (place == 7) Word(u"milljónir");
  }

  void WriteHundreds(int place, int r) {
    if (Inner(place) && ((place == 3 && fD.IsZero(8) && fD.IsZero(9)) ||
                         (place == 6 && fD.IsZero(5) && fD.IsZero(6)))) {
      And();
    }
    fOut += kNeuter[r];
    Word(r == 1 ? u"hundrað" : u"hundruð");
  }

  void WriteUnits(int place, int r) {
    if (Inner(place)) And();
    if (place == 4) {
      fOut += kNeuter[r];
      Word(u"þúsund");
      return;
    }
    Word(kFeminine[r]);
    if (place == 7) Word(r == 1 ? u"milljón" : u"milljónir");
  }

  void WriteTeen(int place, int units) {
    if (Inner(place)) And();
    Word(kTeens[units]);
    if (place - 1 == 4) Word(u"þúsund");
    if (place - 1 == 7) Word(u"milljónir");
  }

  void WriteTens(int place, int r) {
    if (Inner(place) && ((place == 2 && fD.IsZero(9)) || (place == 5 && fD.IsZero(6)) ||
                         (place == 8 && fD.IsZero(3)))) {
      And();
    }
    Word(kTens[r]);
  }

  const Digits& fD;
  const int fP;
  const String fJ;
  String fOut;
};

}  // namespace

void AmountInWords(bool cents, bool minus, const AnsiStr& joiner, AnsiStr& result, double amount) {
  result.clear();
  amount = std::fabs(amount);
  // Written with a negation so that NaN is turned away too.
  if (!(amount < kLimit)) return;
  int64_t integer = static_cast<int64_t>(std::trunc(amount));
  // The default rounding mode takes a half to the even number.
  int64_t hundredths = static_cast<int64_t>(std::nearbyint((amount - integer) * 100));
  // 12.999 gives 12 and 100 hundredths, which become 13 and 00, also when cents are not printed.
  // The carry can reach the limit, hence the second check.
  if (hundredths >= 100) {
    ++integer;
    hundredths = 0;
  }
  if (integer >= static_cast<int64_t>(kLimit)) return;
  const int places = static_cast<int>(IntToStr(integer).size());
  // AmountWriter keeps a reference to the temporary Digits, so Write must run within this same
  // expression. For 0 it writes no word: 0.5 with cents gives just a space and 50/100.
  String words = AmountWriter(Digits(integer), places, FromAnsi(joiner)).Write();
  if (cents) words += u" " + String(hundredths < 10 ? u"0" : u"") + IntToStr(hundredths) + u"/100";
  if (minus) words = u"-" + words;
  result = ToAnsi(words).substr(0, kShortStringMax);
}

}  // namespace brennic
