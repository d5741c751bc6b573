// Reads XML with the browser's parser and hands the program its SAX
// events as one buffer, walked in document order:
//   'S' name \0 (attribute \0 value \0)* \0   an element starts
//   'E' name \0                                 it ends
//   'T' text \0                                 text (entities resolved)
// A document that is not well-formed gives '!' and the reason instead, as
// "line L, column C: what", and no events.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

function reasonOf(errorNode) {
  const text = errorNode.textContent || 'not well-formed';
  const where = /line (\d+) at column (\d+):\s*(.*)/.exec(text);
  if (where) return `line ${where[1]}, column ${where[2]}: ${where[3].split('\n')[0].trim()}`;
  return text.split('\n')[0].trim();
}

export function xmlEvents(bytes) {
  const source = decoder.decode(bytes);
  const document = new DOMParser().parseFromString(source, 'application/xml');
  const error = document.getElementsByTagName('parsererror')[0];
  if (error) return encoder.encode('!' + reasonOf(error));

  const parts = [];
  const walk = (node) => {
    for (let child = node.firstChild; child; child = child.nextSibling) {
      if (child.nodeType === Node.ELEMENT_NODE) {
        parts.push('S', child.nodeName, '\0');
        for (const attribute of child.attributes) parts.push(attribute.name, '\0', attribute.value, '\0');
        parts.push('\0');
        walk(child);
        parts.push('E', child.nodeName, '\0');
      } else if (child.nodeType === Node.TEXT_NODE || child.nodeType === Node.CDATA_SECTION_NODE) {
        parts.push('T', child.nodeValue, '\0');
      }
    }
  };
  walk(document);
  return encoder.encode(parts.join(''));
}
