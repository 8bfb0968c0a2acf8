import QtQuick
import Tillora.Toolkit

// Text with bold and colour that the app has put together itself, escaping whatever came from outside.
Paragraph {
    property string markup

    text: markup.replace(/\n/g, "<br>")
    textFormat: Text.StyledText
    Accessible.name: markup.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"").replace(/&amp;/g, "&")
}
