<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="terrain" tilewidth="32" tileheight="32" tilecount="96" columns="32">
 <image source="../../../../../devdata/maps/Tileset/terrain.png" width="1024" height="96"/>
</tileset>
