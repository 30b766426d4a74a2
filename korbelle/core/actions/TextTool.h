#pragma once
// The text tool: a press puts the picture window's text box where it is
// (and keeps it under the pointer while the button is held), in the font
// the tool panel names, at the text size times the zoom, in the foreground
// colour on the background colour. Applying draws the typed lines into the
// picture at the box's place, at the unzoomed size and in the foreground
// colour, then empties and hides the box; cancelling only empties and
// hides it.
#include "korbelle/core/actions/Tool.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace korbelle {

class PictureDocument;

class TextTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

// The font the tool panel names (its caption less the first character) at
// a size in points; glyphs without smoothing, so every pixel drawn has the
// text colour. Bold and italic come from `style`.
QFont TextToolFont(const QString &panelCaption, double points, const QFont &style = QFont());

// The box's text as lines: split at CR LF and at LF alone.
QStringList TextLines(const QString &text);

// Draws the box's text into the picture (nothing when the box is hidden)
// and empties and hides the box. Answers whether it drew.
bool ApplyText(PictureDocument &doc);
// Empties and hides the box.
void CancelText(PictureDocument &doc);

} // namespace korbelle
