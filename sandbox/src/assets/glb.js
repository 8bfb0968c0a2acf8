import { boundsOf, cornersOf, materials, normalOf, subtract } from './shapes.js';

const [float, unsignedShort, vertexData, indexData] = [5126, 5123, 34962, 34963];
const materialNames = Object.keys(materials);

const gltfMaterials = Object.entries(materials).map(([name, { color, roughness, metallic = 0 }]) => ({
  name,
  pbrMetallicRoughness: { baseColorFactor: color, roughnessFactor: roughness, metallicFactor: metallic },
  ...(color[3] < 1 && { alphaMode: 'BLEND' }),
}));

const padded = (bytes, filler) => Buffer.concat([bytes, Buffer.alloc(-bytes.length & 3, filler)]);
const words = (...values) => Buffer.from(Uint32Array.from(values).buffer);
const chunk = (type, bytes) => Buffer.concat([words(bytes.length), Buffer.from(type), bytes]);

class GlbWriter {
  #gltf = { nodes: [], meshes: [], accessors: [], bufferViews: [] };
  #buffers = [];
  #byteLength = 0;

  /** A node with geometry has its origin in its middle, so that it turns and scales in place. */
  addNode({ name, ifcGlobalId, shapes = [], children = [] }, parentOrigin) {
    const node = { name: ifcGlobalId ?? name };
    const index = this.#gltf.nodes.push(node) - 1;
    let origin = parentOrigin;
    if (shapes.length > 0) {
      const { min, max } = boundsOf(cornersOf(shapes));
      origin = min.map((low, axis) => (low + max[axis]) / 2);
      node.translation = subtract(origin, parentOrigin);
      node.mesh = this.#addMesh(shapes, origin);
    }
    if (children.length > 0) node.children = children.map((child) => this.addNode(child, origin));
    return index;
  }

  finish(root) {
    const document = {
      asset: { version: '2.0', generator: 'Tillora sandbox' },
      scene: 0,
      scenes: [{ nodes: [root] }],
      materials: gltfMaterials,
      buffers: [{ byteLength: this.#byteLength }],
      ...this.#gltf,
    };
    const json = padded(Buffer.from(JSON.stringify(document)), ' ');
    const chunks = Buffer.concat([chunk('JSON', json), chunk('BIN\0', Buffer.concat(this.#buffers))]);
    return Buffer.concat([Buffer.from('glTF'), words(2, 12 + chunks.length), chunks]);
  }

  #addMesh(shapes, origin) {
    const primitives = [...new Set(shapes.map(({ material }) => material))].map((material) => {
      const faces = shapes.filter((shape) => shape.material === material).flatMap((shape) => shape.faces);
      return { ...this.#addFaces(faces, origin), material: materialNames.indexOf(material) };
    });
    return this.#gltf.meshes.push({ primitives }) - 1;
  }

  #addFaces(faces, origin) {
    const [positions, normals, indices] = [[], [], []];
    for (const face of faces) {
      const first = positions.length;
      for (let corner = 2; corner < face.length; corner++) indices.push(first, first + corner - 1, first + corner);
      positions.push(...face.map((corner) => subtract(corner, origin).map(Math.fround)));
      normals.push(...Array(face.length).fill(normalOf(face)));
    }
    const vectors = { componentType: float, type: 'VEC3', count: positions.length };
    const scalars = { componentType: unsignedShort, type: 'SCALAR', count: indices.length };
    return {
      attributes: {
        POSITION: this.#addAccessor(Float32Array.from(positions.flat()), vertexData, {
          ...vectors,
          ...boundsOf(positions),
        }),
        NORMAL: this.#addAccessor(Float32Array.from(normals.flat()), vertexData, vectors),
      },
      indices: this.#addAccessor(Uint16Array.from(indices), indexData, scalars),
    };
  }

  #addAccessor(values, target, accessor) {
    const view = { buffer: 0, byteOffset: this.#byteLength, byteLength: values.byteLength, target };
    const bytes = padded(Buffer.from(values.buffer), 0);
    this.#buffers.push(bytes);
    this.#byteLength += bytes.length;
    return this.#gltf.accessors.push({ bufferView: this.#gltf.bufferViews.push(view) - 1, ...accessor }) - 1;
  }
}

/** A GLB file of a tree of `{name, ifcGlobalId?, shapes?, children?}`, whose shapes are all in the root's frame. */
export function toGlb(root) {
  const writer = new GlbWriter();
  return writer.finish(writer.addNode(root, [0, 0, 0]));
}
