#include "views/line_breaks.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace sonavel::desktop::detail {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

// Unicode's line-breaking class SA ("complex context"): the scripts broken by dictionary.
bool complexContext(UChar32 c) { return u_getIntPropertyValue(c, UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT; }

bool anyComplexContext(const icu::UnicodeString& chars) {
  for (int32_t i = 0; i < chars.length(); i = chars.moveIndex32(i, 1)) {
    if (complexContext(chars.char32At(i))) return true;
  }
  return false;
}

}  // namespace

QString withLineBreaks(const QString& text) {
  const auto length = static_cast<int32_t>(text.size());
  // Read-only, over the text's own characters.
  const icu::UnicodeString chars(false, reinterpret_cast<const UChar*>(text.utf16()), length);
  if (!anyComplexContext(chars)) return text;

  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !breaks) return text;
  breaks->setText(chars);

  QString broken;
  broken.reserve(text.size() + text.size() / 4);
  int32_t from = 0;
  for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE && at < length; at = breaks->next()) {
    broken.append(QStringView(text).mid(from, at - from));
    // Only inside a run: elsewhere Qt breaks as ICU does (after spaces, between ideographs).
    if (complexContext(chars.char32At(at - 1)) && complexContext(chars.char32At(at))) broken.append(kZeroWidthSpace);
    from = at;
  }
  broken.append(QStringView(text).mid(from));
  return broken;
}

}  // namespace sonavel::desktop::detail
