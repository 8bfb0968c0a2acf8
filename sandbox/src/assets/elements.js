// Building elements: one description serves as the model's nodes and as the backend's BIM tree.
import { createHash } from 'node:crypto';
import { elementId } from '../seed/ids.js';
import { boundsOf, cornersOf, subtract } from './shapes.js';

const ifcDigits = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$';

/** 22 digits that hold 128 bits, so the first is at most 3. */
function globalIdFor(text) {
  const bytes = [...createHash('sha256').update(text).digest().subarray(0, 22)];
  return bytes.map((byte, index) => ifcDigits[byte % (index === 0 ? 4 : 64)]).join('');
}

function measuredProperties(ifcType, shapes) {
  const { min, max } = boundsOf(cornersOf(shapes));
  const [x, height, z] = subtract(max, min).map((size) => Number(size.toFixed(3)));
  return {
    [`Qto_${ifcType.slice('Ifc'.length)}BaseQuantities`]: {
      Length: Math.max(x, z),
      Width: Math.min(x, z),
      Height: height,
    },
    Materials: { _type: 'IfcMaterial', _name: shapes[0].material },
  };
}

/** An element with geometry. */
export const part = (ifcType, name, shapes, properties = {}) => ({
  ifcType,
  name,
  shapes,
  children: [],
  properties: { ...properties, ...measuredProperties(ifcType, shapes) },
});

/** An element that only holds others. */
export const group = (ifcType, name, children, properties = {}) => ({ ifcType, name, children, properties });

/** Gives every element of a finished tree its identifiers, its depth and its parent's id. */
export function identified(root) {
  let count = 0;
  const visit = (element, depth, parentId) => {
    const id = elementId(++count);
    const ifcGlobalId = globalIdFor(`${root.name}/${id}`);
    const children = element.children.map((child) => visit(child, depth + 1, id));
    return { ...element, id, ifcGlobalId, depth, parentId, children };
  };
  return visit(root, 0, null);
}
