// Where a text may break onto the next line, for scripts written without spaces between words.
#pragma once

#include <QString>

namespace sonavel::desktop::detail {

// `text` with a zero-width space (U+200B) at every line-break opportunity inside runs of Khmer,
// Lao, Myanmar, Thai and the other scripts whose words are found by dictionary, as ICU's line
// breaking finds them. Qt's own line breaking treats such a run as one word (Khmer, Lao) or
// breaks it by syllables at best; with the spaces in, a wrapping label breaks between its words.
// The text looks the same (the spaces have no width); any other text comes back unchanged.
// For display only: the elements keep their texts as they are.
QString withLineBreaks(const QString& text);

}  // namespace sonavel::desktop::detail
