/** The tiles of one region's almanac sheet, and the sprite map that leads from an entry's id to its tile. */
export class Sheet {
  tiles = [];
  map = [];

  /** Several ids may share a tile: give it once, and `alias` the others. */
  add(tag, id, tile) {
    this.tiles.push({ block: tile.block, index: tile.index, text: id, align: 'right', ...tile });
    this.alias(tag, id, tile.index);
  }

  alias(tag, id, index) {
    if (this.has(id)) throw new Error(`the id "${id}" is used twice`);
    this.map.push({ tag, id, index });
  }

  has(id) {
    return this.map.some((row) => row.id === id);
  }

  count(block) {
    return this.tiles.filter((tile) => tile.block === block).length;
  }
}
