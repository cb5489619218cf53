#include "resolvers/QualityList.h"

#include "text/TextBetween.h"
#include "text/TextToolkit.h"

QualityList ReadQualityList(const Text& answer) {
    QualityList qualities;
    // The text ahead of the first desp=" is read like every other part.
    for (const Text& part : SplitText(answer, "desp=\"")) {
        const TextList pieces = SplitText(part, "playurl=");
        if (pieces.size() < 2) {
            continue;
        }
        QualityItem item;
        // The "#" in front is always the first one, so the label is the part up to its first quote.
        item.label = TextBetweenNoCase("#" + part, "#", "\"");
        item.addresses.reserve(pieces.size() - 1);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            item.addresses.push_back(TextBetweenNoCase(pieces[i], "\"", "\""));
        }
        qualities.push_back(std::move(item));
    }
    return qualities;
}
