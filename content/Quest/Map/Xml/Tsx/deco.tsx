<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="deco" tilewidth="32" tileheight="32" tilecount="48" columns="8">
 <image source="../../../../../devdata/maps/Tileset/deco.png" width="256" height="192"/>
</tileset>
